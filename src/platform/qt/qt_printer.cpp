#include "platform/qt/qt_printer.h"

#include <QPageSize>
#include <QPrinter>

namespace platform {

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive())
        EndDoc();
}

int QtPrinter::PageWidth() const
{
    return printer_->width();
}

int QtPrinter::StartDoc(const std::string& name)
{
    printer_->setDocName(QString::fromStdString(name));
    if (!painter_.begin(printer_.get()))
        return -1;
    device_.emplace(painter_);
    return 1;
}

int QtPrinter::StartPage()
{
    // The first page comes with the document.
    if (pagesStarted_++ > 0 && !printer_->newPage())
        return -1;
    return 1;
}

int QtPrinter::EndPage()
{
    return 1;
}

int QtPrinter::EndDoc()
{
    device_.reset();
    return painter_.end() ? 1 : -1;
}

Device& QtPrinter::device()
{
    if (!device_)
        qFatal("QtPrinter: drawing before the document was started");
    return *device_;
}

std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(QString::fromStdString(path));
    return std::make_unique<QtPrinter>(std::move(printer));
}

}  // namespace platform
