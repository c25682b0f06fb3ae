// "Drukuj" through the system's own print dialog to a real print queue (CUPS with cups-pdf, which ctest's
// chart.PrintQueueUp sets up with print_queue.sh): whatever the dialog is told about pages and copies, the
// queue gets the chart's page.

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>
#include <QRect>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "example_charts.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_toolkit.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const QString Queue = QStringLiteral("PDF");
// Where Qt's CUPS print engine keeps the options of a job (QCUPSSupport's key).
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// What the user does in the print dialog: the queue is chosen, then `choose` acts on the dialog.
struct DialogChoice {
    const char* what;
    std::function<void(QPrintDialog&)> choose;
};

void ChoosePageSet(QPrintDialog& dialog, const QString& set)
{
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(set);
    ASSERT_GE(index, 0) << set.toStdString();
    combo->setCurrentIndex(index);
}

void ChoosePages(QPrintDialog& dialog, int from, int to)
{
    auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* first = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
    auto* last = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
    ASSERT_TRUE(range && first && last);
    range->setChecked(true);
    first->setValue(from);
    last->setValue(to);
}

void ChooseCopies(QPrintDialog& dialog, int copies)
{
    auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
    ASSERT_NE(count, nullptr);
    count->setValue(copies);
}

const DialogChoice Choices[] = {
    {"even pages", [](QPrintDialog& d) { ChoosePageSet(d, QStringLiteral("Even Pages")); }},
    {"odd pages and three copies",
     [](QPrintDialog& d) { ChoosePageSet(d, QStringLiteral("Odd Pages")), ChooseCopies(d, 3); }},
    {"pages from 2 to 3", [](QPrintDialog& d) { ChoosePages(d, 2, 3); }},
    {"pages from 2 to 1", [](QPrintDialog& d) { ChoosePages(d, 2, 1); }},
};

// Once the print dialog shows: the queue is chosen, then `choice` is made and the dialog is accepted.
void AnswerPrintDialog(const DialogChoice& choice)
{
    QTimer::singleShot(0, [&choice] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->findText(Queue));
        choice.choose(*dialog);
        static_cast<QDialog*>(dialog)->accept();
    });
}

fs::path QueueOutputFolder()
{
    const passwd* user = ::getpwuid(::getuid());
    return fs::path(user ? user->pw_dir : "/") / "PDF";
}

std::set<fs::path> FilesIn(const fs::path& folder)
{
    std::set<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        files.insert(entry.path());
    return files;
}

int PageCount(const fs::path& pdf)
{
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* info = ::popen(command.c_str(), "r");
    if (!info)
        return -1;
    int pages = -1;
    char line[256];
    while (std::fgets(line, sizeof line, info))
        std::sscanf(line, "Pages: %d", &pages);
    ::pclose(info);
    return pages;
}

// The file the queue has written since `before` was listed, once it is complete: a PDF that reads, whose
// size no longer changes. The test's time-out ends a queue that never delivers.
fs::path NextOutput(const std::set<fs::path>& before)
{
    std::error_code error;
    std::uintmax_t lastSize = 0;
    for (;;) {
        for (const fs::path& file : FilesIn(QueueOutputFolder())) {
            if (before.contains(file))
                continue;
            const std::uintmax_t size = fs::file_size(file, error);
            if (!error && size > 0 && size == lastSize && PageCount(file) >= 0)
                return file;
            lastSize = size;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// The first page of a PDF at 30 dots per inch, as pdftoppm renders it.
QImage FirstPage(const fs::path& pdf)
{
    const testing_support::ScratchFolder folder("trasol-print-queue-");
    const fs::path png = folder / "page";
    const std::string command =
        "pdftoppm -r 30 -png -singlefile -f 1 -l 1 '" + pdf.string() + "' '" + png.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return QImage(QString::fromStdString(png.string() + ".png")).convertToFormat(QImage::Format_RGB32);
}

bool NearBackground(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && std::abs(qBlue(pixel) - 230) <= 4;
}

// Pixels near the chart's background colour, which a blank page does not have.
double BackgroundShare(const QImage& page)
{
    long near = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            near += NearBackground(page.pixel(x, y));
    }
    return static_cast<double>(near) / (static_cast<double>(page.width()) * page.height());
}

// What the printed chart looks like on the page: the box its background covers, how much of that box is
// background, and how many pixels in it are reddish (the red curve, blended into the background at the
// page's low resolution).
struct PrintedChart {
    QRect box;
    double backgroundShare = 0;
    int reddish = 0;
};

PrintedChart ReadPrintedChart(const QImage& page)
{
    PrintedChart chart;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (NearBackground(page.pixel(x, y)))
                chart.box |= QRect(x, y, 1, 1);
        }
    }
    long background = 0;
    for (int y = chart.box.top(); y <= chart.box.bottom(); ++y) {
        for (int x = chart.box.left(); x <= chart.box.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            background += NearBackground(pixel);
            chart.reddish += qRed(pixel) - qBlue(pixel) >= 60 && qRed(pixel) - qGreen(pixel) >= 60;
        }
    }
    if (!chart.box.isEmpty())
        chart.backgroundShare = static_cast<double>(background) / (chart.box.width() * chart.box.height());
    return chart;
}

bool Succeeds(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool PrintQueueRequired()
{
    const char* required = std::getenv("TRASOL_REQUIRE_PRINT_QUEUE");
    return required && std::string(required) == "1";
}

class PrintQueue : public testing::Test {
protected:
    void SetUp() override
    {
        if (!Succeeds("lpstat -v " + Queue.toStdString())) {
            const std::string missing = "no print queue " + Queue.toStdString() +
                                        " (as root, ctest's chart.PrintQueueUp sets it up)";
            if (PrintQueueRequired())
                FAIL() << missing << ", and TRASOL_REQUIRE_PRINT_QUEUE=1 requires one";
            GTEST_SKIP() << missing;
        }
        for (const char* tool : {"pdfinfo", "pdftoppm"})
            ASSERT_TRUE(Succeeds(std::string("command -v ") + tool)) << tool << " (poppler-utils) is not installed";
        SetUpExerciseChart(chart, 7.0);
        AddTwoProfiles(chart);
    }

    CWykres chart;

private:
    // "Drukuj" asks the desktop's toolkit for the printer, as in the program.
    platform::QtToolkit toolkit_;
    platform::ToolkitInstallation installation_{toolkit_};
};

TEST_F(PrintQueue, GetsTheChartsPageWhateverPagesTheDialogIsToldToPrint)
{
    for (const DialogChoice& choice : Choices) {
        SCOPED_TRACE(choice.what);
        const std::set<fs::path> before = FilesIn(QueueOutputFolder());
        AnswerPrintDialog(choice);
        chart.Drukuj();
        const fs::path printed = NextOutput(before);
        EXPECT_EQ(PageCount(printed), 1);
        const QImage page = FirstPage(printed);
        ASSERT_FALSE(page.isNull());
        // The chart fills the page's width and 350 / 490 of it in height: about half of an A4 page.
        EXPECT_GT(BackgroundShare(page), 0.3) << printed << " holds no chart";
        // Its background covers a box as wide as the page less its margins, in the chart's proportions on
        // screen, and mostly background inside; the red curve shows in it.
        const PrintedChart chart = ReadPrintedChart(page);
        EXPECT_GE(chart.box.width(), 0.9 * page.width()) << printed;
        EXPECT_NEAR(static_cast<double>(chart.box.height()) / chart.box.width(), 350.0 / 490.0, 0.02) << printed;
        EXPECT_GT(chart.backgroundShare, 0.8) << printed;
        EXPECT_GT(chart.reddish, 20) << printed << ": no red curve";
        fs::remove(printed);
    }
}

// The printer as the dialog leaves it, told to print even pages only, three copies: the job made of it
// is one copy of every page, with no page set or page range for the print server.
TEST_F(PrintQueue, AJobIsOneCopyOfEveryPageWhateverTheDialogChose)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& chosen = *printer;
    QPrintDialog dialog(printer.get());
    const DialogChoice choice{"even pages, pages 2 to 3, three copies", [](QPrintDialog& d) {
                                  ChoosePageSet(d, QStringLiteral("Even Pages"));
                                  ChoosePages(d, 2, 3);
                                  ChooseCopies(d, 3);
                              }};
    AnswerPrintDialog(choice);
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    const QStringList chosenOptions = chosen.printEngine()->property(CupsOptions).toStringList();
    ASSERT_TRUE(chosenOptions.contains(QStringLiteral("page-set"))) << "the dialog asked for even pages";
    ASSERT_EQ(chosen.printRange(), QPrinter::PageRange);

    const platform::QtPrinter job(std::move(printer));
    EXPECT_EQ(chosen.printerName(), Queue);
    EXPECT_EQ(chosen.copyCount(), 1);
    EXPECT_EQ(chosen.printRange(), QPrinter::AllPages);
    EXPECT_TRUE(chosen.pageRanges().isEmpty());
    const QStringList options = chosen.printEngine()->property(CupsOptions).toStringList();
    EXPECT_FALSE(options.contains(QStringLiteral("page-set"))) << options.join(' ').toStdString();
    EXPECT_FALSE(options.contains(QStringLiteral("page-ranges"))) << options.join(' ').toStdString();
    EXPECT_TRUE(options.contains(QStringLiteral("job-priority"))) << "the other options are kept";
}

}  // namespace
