#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPainter>

#include "platform/printer.h"
#include "platform/qt/qt_device.h"

class QPrinter;

namespace platform {

// A print job on a QPrinter: a printer the user chose in the print dialog, or a PDF file. The job is
// one copy of its one page, whatever copy count, page range or set of pages the printer was given.
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    int PageWidth() const override;
    int StartDoc(const std::string& name) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    // Aborts the program when no document has been started: drawing then would be a fault of the caller.
    Device& device() override;

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    std::optional<QtDevice> device_;
    int pagesStarted_ = 0;
};

// A printer that writes an A4 PDF file at 1200 dots per inch to `path`, as a user would choose "print to
// file". A path that cannot be written makes StartDoc refuse.
std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path);

}  // namespace platform
