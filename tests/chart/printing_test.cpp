#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QtEndian>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "example_charts.h"
#include "platform/print_dialog.h"
#include "platform/qt/qt_printer.h"
#include "platform/window.h"
#include "recording_device.h"

namespace {

using platform::Point;
using testing::ElementsAre;
using testing_support::DrawCall;
using testing_support::RecordingDevice;
using testing_support::RecordingPrinter;

// A window of fixed client size that counts repaint requests. The tests detach it from the chart
// before it goes out of scope, so that the chart holds no pointer to a destroyed window.
class FakeWindow : public platform::Window {
public:
    FakeWindow(int width, int height) : width_(width), height_(height) {}
    int ClientWidth() const override { return width_; }
    int ClientHeight() const override { return height_; }
    void Invalidate() override { ++invalidations; }
    int invalidations = 0;

private:
    int width_;
    int height_;
};

class Printing : public testing::Test {
protected:
    Printing()
    {
        SetUpExerciseChart(chart, 7.0);
        AddTwoProfiles(chart);
    }

    // The print dialog answers with a recording printer `pageWidth` pixels wide, whose page stays
    // readable in `page` after the chart has released the printer.
    std::unique_ptr<platform::PrintDialogScript> ChooseRecordingPrinter(int pageWidth)
    {
        // The width is captured by value because this function has returned by the time the dialog
        // is shown. The fixture is captured by pointer, so each print counts in dialogsShown and
        // lands in the same log and page.
        return std::make_unique<platform::PrintDialogScript>([this, pageWidth] {
            ++dialogsShown;
            auto printer = std::make_unique<CopyingPrinter>(pageWidth, log, page);
            return std::unique_ptr<platform::Printer>(std::move(printer));
        });
    }

    // Keeps a copy of its page when the chart releases it.
    class CopyingPrinter : public RecordingPrinter {
    public:
        CopyingPrinter(int pageWidth, Log& log, RecordingDevice& page) : RecordingPrinter(pageWidth, log), page_(page) {}
        // The body runs before the base class is destroyed, so the recording still exists to be
        // copied. The assignment replaces the earlier page, which leaves only the latest print in
        // it.
        ~CopyingPrinter() override { page_ = recording(); }

    private:
        RecordingDevice& page_;
    };

    CWykres chart;
    RecordingPrinter::Log log;
    RecordingDevice page;
    int dialogsShown = 0;
};

TEST_F(Printing, ScalesTheScreenChartOntoAPage4800PixelsWide)
{
    RecordingPrinter printer(4800, log);
    chart.Drukuj(printer, 490, 350);
    EXPECT_THAT(log.calls, ElementsAre("StartDoc Wykres", "StartPage", "EndPage", "EndDoc"));

    // d = 4800 / 490 ≈ 9.8; H = trunc(350 × 4800 / 490) = 3428; margin trunc(10 × d) = 97.
    const ChartGeometry& geometry = chart.geometry();
    // The inset of 20 printer pixels is not scaled: it is the same at d = 8 further down. The
    // bottom edge is 3428 − 20 = 3408, and the plot starts at 20 + 97 = 117.
    EXPECT_EQ(geometry.chart, (platform::Rect{20, 20, 4780, 3408}));
    EXPECT_EQ(geometry.plot, (platform::Rect{117, 117, 4683, 3311}));
    const RecordingDevice& device = printer.recording();
    ASSERT_FALSE(device.calls().empty());
    // The first thing drawn is the rectangle behind the whole chart, so later calls paint over it.
    EXPECT_EQ(device.calls()[0].rect, geometry.chart);

    // The arrowheads are trunc(5 × d) = 48 by trunc(2 × d) = 19 pixels.
    const std::vector<DrawCall> lines = device.Calls(DrawCall::Kind::Line);
    // The indices below rely on drawing order: the x axis and the two strokes of its arrowhead,
    // then the y axis and its two. Each stroke starts at the tip, so points[1] is its far end.
    ASSERT_GE(lines.size(), 6u);
    const Point xEnd = lines[0].points[1];
    EXPECT_EQ(lines[1].points[1], (Point{xEnd.x - 48, xEnd.y - 19}));
    EXPECT_EQ(lines[2].points[1], (Point{xEnd.x - 48, xEnd.y + 19}));
    const Point yEnd = lines[3].points[1];
    EXPECT_EQ(lines[4].points[1], (Point{yEnd.x - 19, yEnd.y + 48}));

    // Fonts of 8 pixels become trunc(8 × d) = 78; the labels sit at (trunc(460 × d), 3408 − trunc(20 × d))
    // and (trunc(247 × d), 3408 − trunc(338 × d)).
    for (const DrawCall& text : device.Calls(DrawCall::Kind::Text))
        EXPECT_EQ(text.font.height, 78) << text.text;
    const DrawCall* xLabel = device.FindText("X [m]");
    const DrawCall* yLabel = device.FindText("Ey(x) [kV/m]");
    ASSERT_TRUE(xLabel && yLabel);
    EXPECT_THAT(xLabel->points, ElementsAre(Point{4506, 3213}));
    EXPECT_THAT(yLabel->points, ElementsAre(Point{2419, 97}));

    // Ticks reach trunc(2 × d) = 19 pixels each side; numbers sit trunc(−5 × d) = −48 and trunc(1 × d) = 9
    // pixels from their tick.
    const DrawCall* five = device.FindText("5");
    ASSERT_NE(five, nullptr);
    // The number's anchor lies 48 pixels left of its tick, so the tick is the vertical line at the
    // anchor's x + 48. The solid pen condition passes over a vertical line of another style in
    // that column.
    const auto tick = std::find_if(lines.begin(), lines.end(), [&](const DrawCall& line) {
        return line.points[0].x == five->points[0].x + 48 && line.points[0].x == line.points[1].x &&
               line.pen.style == platform::SolidPen;
    });
    ASSERT_NE(tick, lines.end());
    EXPECT_EQ(tick->points[0].y, geometry.origin.y - 19);
    EXPECT_EQ(tick->points[1].y, geometry.origin.y + 19);
    EXPECT_EQ(five->points[0].y, geometry.origin.y + 9);

    // Pen widths are not scaled: the red curve is 2 printer pixels wide.
    const std::vector<DrawCall> curves = device.Calls(DrawCall::Kind::Polyline);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].pen.width, 2);
    EXPECT_EQ(curves[1].pen.width, 1);

    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    // Drawing happens in text mode, one unit to a pixel, but the device must be handed back in the
    // mode it started with.
    EXPECT_EQ(device.mapping(), platform::MappingMode::Preset);
    for (const DrawCall& call : device.calls())
        EXPECT_EQ(call.mapping, platform::MappingMode::Text);
}

TEST_F(Printing, ACancelledPrintDialogPrintsNothing)
{
    chart.Paint(page, 490, 350);
    const ChartGeometry screen = chart.geometry();
    // The script is not passed to the chart: it answers the dialog simply by existing, so it has
    // to be built before Drukuj(). An empty printer pointer stands for a cancelled dialog.
    platform::PrintDialogScript cancel([this] {
        ++dialogsShown;
        return nullptr;
    });
    chart.Drukuj();
    EXPECT_EQ(dialogsShown, 1);
    // Printing would have replaced the geometry with page coordinates, so an unchanged plot shows
    // that the chart was not laid out again.
    EXPECT_EQ(chart.geometry().plot, screen.plot);
}

TEST_F(Printing, ScalesFromTheAttachedWindowOrElseFromTheNominalFrame)
{
    const auto script = ChooseRecordingPrinter(4800);
    chart.Drukuj();
    EXPECT_EQ(dialogsShown, 1);
    // This check comes before the second printer is used, because that one appends to the same
    // log. "released" comes last: the printer is destroyed only after the document has ended.
    EXPECT_THAT(log.calls, ElementsAre("StartDoc Wykres", "StartPage", "EndPage", "EndDoc", "released"));
    RecordingPrinter nominal(4800, log);
    chart.Drukuj(nominal, 490, 350);
    EXPECT_EQ(page.calls(), nominal.recording().calls());

    FakeWindow window(600, 400);
    chart.Attach(&window);
    chart.Drukuj();
    // H = trunc(400 × 4800 / 600) = 3200, d = 8.
    EXPECT_EQ(chart.geometry().chart, (platform::Rect{20, 20, 4780, 3180}));
    // The margin is 10 × 8 = 80, so the plot starts at 20 + 80 = 100 and ends at 4780 − 80 = 4700
    // and 3180 − 80 = 3100. The 8 pixel font becomes 64.
    EXPECT_EQ(chart.geometry().plot, (platform::Rect{100, 100, 4700, 3100}));
    ASSERT_NE(page.FindText("X [m]"), nullptr);
    EXPECT_EQ(page.FindText("X [m]")->font.height, 64);

    // Once detached, the chart must forget the 600 by 400 window and go back to 490 by 350.
    chart.Detach();
    chart.Drukuj();
    EXPECT_EQ(page.calls(), nominal.recording().calls());
}

TEST_F(Printing, AScreenWithoutAreaPrintsAtTheNominalSize)
{
    RecordingPrinter nominal(4800, log);
    chart.Drukuj(nominal, 490, 350);
    // A width of zero could not serve as the divisor in 4800 / width, and a height of zero would
    // give a page without height. The fallback must give exactly the calls of a nominal print.
    for (const auto& [width, height] : {std::pair{0, 350}, std::pair{490, 0}, std::pair{-5, -5}}) {
        RecordingPrinter printer(4800, log);
        chart.Drukuj(printer, width, height);
        EXPECT_EQ(printer.recording().calls(), nominal.recording().calls()) << width << " x " << height;
    }
}

TEST_F(Printing, PrintingTwicePrintsTwoIdenticalPagesAndHiddenCurvesStayHidden)
{
    const auto script = ChooseRecordingPrinter(4800);
    chart.Drukuj();
    // A copy is needed, since the next print overwrites the page.
    const RecordingDevice first = page;
    chart.Drukuj();
    EXPECT_EQ(page.calls(), first.calls());
    EXPECT_EQ(dialogsShown, 2);

    chart.SetWidocznosc(1, 0);
    chart.Drukuj();
    EXPECT_EQ(page.Calls(DrawCall::Kind::Polyline).size(), 1u);
}

TEST_F(Printing, ADocumentThePrinterRefusesIsNotDrawnAndThePrinterIsReleased)
{
    {
        // The third argument makes the printer refuse the document. The caller owns this printer,
        // so "released" is logged at the closing brace and not by Drukuj(); in the second half the
        // chart owns it and must release it itself.
        RecordingPrinter refusing(4800, log, true);
        chart.Drukuj(refusing, 490, 350);
        EXPECT_TRUE(refusing.recording().calls().empty());
        // Not even a pen, brush or font may be selected after a refusal, and the log shows neither
        // a page nor an EndDoc.
        EXPECT_TRUE(refusing.recording().selections().empty());
    }
    EXPECT_THAT(log.calls, ElementsAre("StartDoc Wykres", "released"));

    log.calls.clear();
    platform::PrintDialogScript script([this] {
        return std::unique_ptr<platform::Printer>(std::make_unique<RecordingPrinter>(4800, log, true));
    });
    chart.Drukuj();
    EXPECT_THAT(log.calls, ElementsAre("StartDoc Wykres", "released"));
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the compressed bytes as they are. A file that cannot be opened gives an
    // empty string, which then fails the "%PDF-" check.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The page content streams of a PDF written by Qt, inflated.
std::string InflatedStreams(const std::string& pdf)
{
    std::string content;
    for (std::size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at)) {
        at += 7;
        const std::size_t end = pdf.find("endstream", at);
        // qUncompress expects four bytes with the expected size, highest byte first, ahead of the
        // zlib data. A PDF stream has no such prefix, so it is added here.
        QByteArray compressed(4, '\0');
        qToBigEndian<quint32>(1 << 20, compressed.data());  // a size hint; qUncompress grows beyond it
        compressed.append(pdf.data() + at, static_cast<qsizetype>(end - at));
        content += qUncompress(compressed).toStdString();
    }
    return content;
}

// The rectangles a PDF page fills ("x y w h re") in the fill colour "0 0 1 scn" (blue), in printer pixels.
std::vector<platform::Rect> BlueRectangles(const std::string& content)
{
    std::vector<platform::Rect> rects;
    std::istringstream lines(content);
    std::string line;
    // The fill colour stays in force until the next one is set, so it has to be carried from line
    // to line.
    bool blue = false;
    while (std::getline(lines, line)) {
        if (line.ends_with(" scn"))
            blue = line.ends_with(" 0 0 1 scn");
        std::istringstream words(line);
        int x, y, width, height;
        std::string operation;
        // A line with fewer than four whole numbers before the operation fails to parse and is
        // skipped. "100 200 30 1 re" becomes left 100, top 200, right 130, bottom 201.
        if (blue && words >> x >> y >> width >> height >> operation && operation == "re")
            rects.push_back({x, y, x + width, y + height});
    }
    return rects;
}

// Right and bottom edges are outside: a rectangle from 100 to 130 holds column 129 but not 130.
bool Filled(const std::vector<platform::Rect>& rects, Point pixel)
{
    return std::any_of(rects.begin(), rects.end(), [pixel](const platform::Rect& r) {
        return pixel.x >= r.left && pixel.x < r.right && pixel.y >= r.top && pixel.y < r.bottom;
    });
}

class PdfPrinting : public Printing {
protected:
    // One file per test: ctest runs the tests of this fixture side by side.
    std::filesystem::path path = std::filesystem::path(testing::TempDir()) /
                                 (std::string("trasol-") + testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf");
    // Runs even when an ASSERT leaves the test early, and removing a file that was never written
    // is no error.
    ~PdfPrinting() override { std::filesystem::remove(path); }
};

TEST_F(PdfPrinting, PrintsOnePageWithTheChartAsTheDrawingPassPlacesIt)
{
    // Clears anything an interrupted run left behind, so the file read below can only come from
    // this print.
    std::filesystem::remove(path);
    int pageWidth = 0;
    platform::PrintDialogScript choosePdf([&] {
        auto printer = platform::OpenPdfPrinter(path.string());
        // The width is known only once the printer is open, and is kept so that the recording
        // printer below scales the chart by the same factor.
        pageWidth = printer->PageWidth();
        return printer;
    });
    chart.Drukuj();
    const std::string pdf = ReadFile(path);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos);  // A4
    // The text is UTF-16 and contains zero bytes; without an explicit length the string would end
    // at the first of them.
    EXPECT_NE(pdf.find(std::string("/Title (\xfe\xff\0W\0y\0k\0r\0e\0s)", 21)), std::string::npos);

    // The same chart on a recording printer of that width gives the lines whose pixels the PDF page fills:
    // the x axis drawn rightwards, the y axis upwards (from its start pixel, its end pixel left out) and
    // the last tick.
    RecordingPrinter recording(pageWidth, log);
    chart.Drukuj(recording, 490, 350);
    const std::string content = InflatedStreams(pdf);
    const std::vector<DrawCall> lines = recording.recording().Calls(DrawCall::Kind::Line);
    ASSERT_GE(lines.size(), 6u);
    for (const DrawCall& line : {lines[0], lines[3], lines.back()}) {
        const Point from = line.points[0];
        const Point to = line.points[1];
        ASSERT_TRUE(from.x == to.x || from.y == to.y);
        // A line leaves out its end pixel, so one drawn leftwards or upwards starts its rectangle
        // one pixel further on. From (50, 90) up to (50, 40) the top is 41 and the height 50,
        // giving "50 41 1 50 re"; the maximum with 1 supplies the line's thickness.
        const int left = std::min(from.x, to.x) + (to.x < from.x ? 1 : 0);
        const int top = std::min(from.y, to.y) + (to.y < from.y ? 1 : 0);
        const std::string pixels = std::to_string(left) + " " + std::to_string(top) + " " +
                                   std::to_string(std::max(std::abs(to.x - from.x), 1)) + " " +
                                   std::to_string(std::max(std::abs(to.y - from.y), 1)) + " re\n";
        EXPECT_NE(content.find(pixels), std::string::npos) << pixels;
    }
    // As on screen, the arrowheads' strokes draw the tips in the axes' blue and leave out their far ends;
    // the y axis draws the pixel it starts from.
    const std::vector<platform::Rect> rects = BlueRectangles(content);
    EXPECT_TRUE(Filled(rects, lines[1].points[0]));
    EXPECT_FALSE(Filled(rects, lines[1].points[1]));
    EXPECT_FALSE(Filled(rects, lines[2].points[1]));
    EXPECT_TRUE(Filled(rects, lines[3].points[0]));
    EXPECT_TRUE(Filled(rects, lines[4].points[0]));
    EXPECT_FALSE(Filled(rects, lines[4].points[1]));
    EXPECT_FALSE(Filled(rects, lines[5].points[1]));
}

TEST_F(PdfPrinting, AFileThatCannotBeWrittenIsADocumentThePrinterRefuses)
{
    const std::filesystem::path unwritable = path / "no such folder" / "wykres.pdf";
    platform::PrintDialogScript choosePdf([&] { return platform::OpenPdfPrinter(unwritable.string()); });
    // Painting first sets the screen geometry. The refused print must leave it alone, otherwise
    // the chart would start at (20, 20).
    chart.Paint(page, 490, 350);
    chart.Drukuj();
    EXPECT_FALSE(std::filesystem::exists(unwritable));
    EXPECT_EQ(chart.geometry().chart, (platform::Rect{0, 0, 490, 350}));
}

TEST(ChartWindow, InvalidatesTheAttachedWindowOnly)
{
    CWykres chart;
    chart.Invalidate();
    FakeWindow window(490, 350);
    chart.Attach(&window);
    chart.Invalidate();
    chart.Detach();
    chart.Invalidate();
    // Only the middle call counts: the first is made without a window and must do nothing, and the
    // last comes after Detach().
    EXPECT_EQ(window.invalidations, 1);
}

}  // namespace
