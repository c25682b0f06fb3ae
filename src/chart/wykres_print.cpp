/*
 * Prints the chart with the same DrawChart that Paint uses, given a page rectangle and a size
 * factor. The overload without arguments settles the printer and the screen size; the other does
 * the page arithmetic and brackets the drawing with the document and page calls.
 */
#include <cstdint>
#include <memory>

#include "chart/pixel_mapping.h"
#include "chart/wykres.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/window.h"

void CWykres::Drukuj()
{
    const std::unique_ptr<platform::Printer> printer = platform::ChoosePrinter();
    if (!printer)
        return;
    if (window_)
        Drukuj(*printer, window_->ClientWidth(), window_->ClientHeight());
    else
        Drukuj(*printer, NominalClientWidth, NominalClientHeight);
}

void CWykres::Drukuj(platform::Printer& printer, int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0) {
        screenWidth = NominalClientWidth;
        screenHeight = NominalClientHeight;
    }
    // The page keeps the screen's proportions: H = trunc((h × W) / w), the product in integers.
    const int pageWidth = printer.PageWidth();
    // For a 490 × 350 screen and a page 4900 wide, 350 × 4900 / 490 gives a height of 3500, and
    // the size factor is 10.
    const std::int64_t heightTimesWidth = std::int64_t{screenHeight} * pageWidth;
    const double pageHeight = Truncated(static_cast<double>(heightTimesWidth) / screenWidth);
    const platform::Rect chartRect{20, 20, DevicePixel(pageWidth - 20.0), DevicePixel(pageHeight - 20)};
    const double sizeFactor = static_cast<double>(pageWidth) / screenWidth;

    if (printer.StartDoc("Wykres") < 0)
        return;
    printer.StartPage();
    {
        // The inner block ends this scope while the page is still open.
        platform::MappingScope textMode(printer.device(), platform::MappingMode::Text);
        geometry_ = DrawChart(model_, printer.device(), chartRect, sizeFactor);
    }
    printer.EndPage();
    printer.EndDoc();
}
