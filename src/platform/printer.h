#pragma once

#include <string>

#include "platform/device.h"

namespace platform {

// A printer chosen by the user, for one print job: its drawing device, its page width, and the document
// and page brackets around the drawing. The job is released (and an unfinished document ended) when the
// object goes.
class Printer {
public:
    virtual ~Printer() = default;

    // The width of the printable area in device pixels (the printer's horizontal resolution).
    virtual int PageWidth() const = 0;
    // Starts the document under `name`; a negative result means the printer refused it and nothing can
    // be drawn.
    virtual int StartDoc(const std::string& name) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    // The page's drawing device, from a successful StartDoc until EndDoc: (0, 0) is the top-left corner
    // of the printable area, one unit one printer pixel.
    virtual Device& device() = 0;
};

}  // namespace platform
