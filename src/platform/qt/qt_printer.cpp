#include "platform/qt/qt_printer.h"

#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>

namespace platform {
namespace {

// Where Qt's CUPS print engine keeps the job options the print dialog chose: name, value, name, value …
// (QCUPSSupport's key).
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The chart is one page: whatever the print dialog chose, the job is one copy of all pages. The page
// range is put back to all pages, and the options that have the print server leave pages out — only
// odd or only even pages, a range of pages — are dropped, so no choice can keep the chart's page from
// the printer.
void PrintOneCopyOfEveryPage(QPrinter& printer)
{
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    QPrintEngine& engine = *printer.printEngine();
    const QStringList options = engine.property(CupsOptions).toStringList();
    if (options.isEmpty())
        return;
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] != QLatin1String("page-set") && options[i] != QLatin1String("page-ranges"))
            kept << options[i] << options[i + 1];
    }
    engine.setProperty(CupsOptions, kept);
}

}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    PrintOneCopyOfEveryPage(*printer_);
}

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
