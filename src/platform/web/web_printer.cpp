/*
 * Prints a single page by way of a canvas: StartDoc makes the canvas and a WebDevice on it, the
 * caller draws through device(), and EndDoc destroys the device and hands the canvas to the page
 * for printing. A non-null device_ is what marks a document as open.
 */
#include "platform/web/web_printer.h"

#include <cstdio>
#include <cstdlib>

#include "platform/web/page_functions.h"

namespace platform {

WebPrinter::~WebPrinter()
{
    // A document still open here is printed, not discarded.
    if (device_)
        EndDoc();
}

int WebPrinter::StartDoc(const std::string& name)
{
    documentName_ = name;
    canvas_ = web::Element("canvas");
    canvas_.SetAttribute("width", std::to_string(Width));
    canvas_.SetAttribute("height", std::to_string(Height));
    device_ = std::make_unique<WebDevice>(canvas_, Width, Height);
    // The paper is white.
    const PenScope noOutline(*device_, {.style = NoPen});
    const BrushScope paper(*device_, {.colour = Rgb(255, 255, 255)});
    device_->Rectangle({0, 0, Width, Height});
    return 1;
}

// The document is one page.
int WebPrinter::StartPage()
{
    return device_ ? 1 : -1;
}

int WebPrinter::EndPage()
{
    return device_ ? 1 : -1;
}

int WebPrinter::EndDoc()
{
    if (!device_)
        return -1;
    device_.reset();  // hands the last pixels to the canvas
    trasol_page_print(canvas_.Number(), documentName_.c_str());
    return 1;
}

Device& WebPrinter::device()
{
    if (!device_) {
        std::fputs("WebPrinter: drawing before the document was started\n", stderr);
        std::abort();
    }
    return *device_;
}

}  // namespace platform
