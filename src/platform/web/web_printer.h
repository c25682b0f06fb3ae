#pragma once

#include <memory>
#include <string>

#include "platform/printer.h"
#include "platform/web/web_device.h"
#include "platform/web/page.h"

namespace platform {

// A print job in the browser: the page is drawn on a canvas of the printable area of an A4 sheet at
// 300 dots per inch, which EndDoc() puts alone on the printed page before it opens the browser's print
// dialog (where the user picks a printer or a PDF file, or cancels). The browser scales the canvas to the
// printable area of the paper chosen there.
class WebPrinter final : public Printer {
public:
    // A4 less margins of 10 mm: 190 × 277 mm at 300 dpi.
    static constexpr int Width = 2244;
    static constexpr int Height = 3272;

    WebPrinter() = default;
    ~WebPrinter() override;

    int PageWidth() const override { return Width; }
    int StartDoc(const std::string& name) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    // Aborts the program when no document has been started: drawing then would be a fault of the caller.
    Device& device() override;

private:
    std::string documentName_;
    web::Element canvas_;
    std::unique_ptr<WebDevice> device_;
};

}  // namespace platform
