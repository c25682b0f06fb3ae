// --chart and --states-chart: valid files of each format, and pixels where the drawing pass puts them.

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "cli/arguments.h"
#include "cli_arguments.h"
#include "cli_process.h"
#include "drawn_chart.h"
#include "platform/colour.h"
#include "platform/qt/qt_device.h"

namespace {

using cli_test::CliRun;
using cli_test::Plus;
using cli_test::RunCli;
using cli_test::ScratchFolder;
using testing::StartsWith;

QImage DecodedPng(const std::string& bytes)
{
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The first element of an SVG document and its attributes.
struct SvgRoot {
    QString name;
    QString viewBox;
};

SvgRoot RootOf(const std::string& svg)
{
    QXmlStreamReader reader(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return {reader.name().toString(), reader.attributes().value("viewBox").toString()};
    }
    return {};
}

struct ChartCase {
    std::string what;
    std::vector<std::string> arguments;  // the option and the file's name come after them
    std::string option;
    std::string file;
};

void PrintTo(const ChartCase& c, std::ostream* out)
{
    *out << c.what;
}

QImage RenderedSvg(const std::string& svg)
{
    QImage image(490, 350, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size()))).render(&painter);
    return image;
}

class ChartFile : public testing::TestWithParam<ChartCase> {
protected:
    std::string Drawn()
    {
        const CliRun run = RunCli(Plus(GetParam().arguments, {GetParam().option, (folder / GetParam().file).string()}));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        return cli_test::ReadFile(folder / GetParam().file);
    }

    // The chart the option asks for, from the exercise unit run here on the same arguments.
    CWykres Expected() const
    {
        const std::vector<std::string_view> words(GetParam().arguments.begin(), GetParam().arguments.end());
        const auto parsed = cli::ParseArguments(words);
        const cli::Command& command = std::get<cli::Command>(parsed);
        const cli::Computation run = cli::Compute(*command.exercise, command.values, command.variant);
        return GetParam().option == "--states-chart" ? run.statesChart : run.chart;
    }

    ScratchFolder folder;
};

TEST_P(ChartFile, IsAValidFileOfItsFormat)
{
    const std::string file = Drawn();
    const QString extension = QString::fromStdString(GetParam().file).section('.', -1).toLower();
    if (extension == "png") {
        EXPECT_THAT(file, StartsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = DecodedPng(file);
        EXPECT_EQ(image.width(), 490);
        EXPECT_EQ(image.height(), 350);
        testing_support::ExpectDrawnChart(image, Expected());
    } else if (extension == "svg") {
        const SvgRoot root = RootOf(file);
        EXPECT_EQ(root.name, "svg");
        EXPECT_EQ(root.viewBox, "0 0 490 350");
        EXPECT_NE(file.find("Ey(x) [kV/m]"), std::string::npos);
        testing_support::ExpectDrawnChart(RenderedSvg(file), Expected());
    } else {
        EXPECT_THAT(file, StartsWith("%PDF-"));
        EXPECT_NE(file.find("%%EOF"), std::string::npos);
        EXPECT_NE(file.find("/Count 1"), std::string::npos);  // one page
    }
}

const std::vector<std::string> Exercise1 = Plus({"1"}, cli_test::WorkedArguments(1));
const std::vector<std::string> Exercise6 = Plus({"6", "variant=2"}, cli_test::WorkedArguments(6));

INSTANTIATE_TEST_SUITE_P(
    Formats, ChartFile,
    testing::Values(ChartCase{"exercise 1 PNG", Exercise1, "--chart", "chart.png"},
                    ChartCase{"exercise 1 SVG", Exercise1, "--chart", "chart.svg"},
                    ChartCase{"exercise 1 PDF", Exercise1, "--chart", "chart.pdf"},
                    ChartCase{"exercise 6 PNG in capitals", Exercise6, "--chart", "CHART.PNG"},
                    ChartCase{"exercise 6 states PNG", Exercise6, "--states-chart", "states.png"},
                    ChartCase{"exercise 6 states SVG", Exercise6, "--states-chart", "states.svg"},
                    ChartCase{"exercise 6 states PDF", Exercise6, "--states-chart", "states.pdf"}));

// The row and the column that hold the most pixels of `colour`.
struct Densest {
    int row = -1;
    int column = -1;
};

Densest DensestLines(const QImage& image, QRgb colour)
{
    std::vector<int> rows(static_cast<std::size_t>(image.height())), columns(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    return {static_cast<int>(std::max_element(rows.begin(), rows.end()) - rows.begin()),
            static_cast<int>(std::max_element(columns.begin(), columns.end()) - columns.begin())};
}

// Exercise 1 with s = 1 spans x from −51 to 51; a field top between 5 and 6 kV/m makes the y range 0 to 7.
// That is the drawing pass's worked example: the x axis on row 340, the y axis on column 244.
TEST(ChartPixels, PutTheAxesOfExercise1WhereTheWorkedExampleDoes)
{
    const ScratchFolder folder;
    const CliRun run = RunCli({"1", "xA=5", "yA=20", "xB=3", "yB=14", "xC=8", "yC=14", "xg=2", "yg=26", "U=750",
                               "r=0.01", "rg=0.01", "s=1", "--csv", "--chart", (folder / "chart.png").string()});
    ASSERT_EQ(run.status, 0);
    // The largest |Ey| of both variants, from the profiles printed alongside.
    double top = 0;
    std::size_t line = run.out.find('\n');
    while (line + 1 < run.out.size()) {
        const std::size_t end = run.out.find('\n', line + 1);
        const std::string row = run.out.substr(line + 1, end - line - 1);
        double x, ex1, ey1, ex2, ey2;
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf,%lf,%lf,%lf", &x, &ex1, &ey1, &ex2, &ey2), 5);
        top = std::max({top, ey1, ey2});
        line = end;
    }
    ASSERT_GT(top, 5.0);
    ASSERT_LT(top, 6.0);

    const QImage image = DecodedPng(cli_test::ReadFile(folder / "chart.png"));
    const QRgb axisBlue = qRgb(0, 0, 255);
    const Densest axes = DensestLines(image, axisBlue);
    EXPECT_EQ(axes.row, 340);
    EXPECT_EQ(axes.column, 244);
    // The ticks cross the axes in the axes' colour: y = 1 on row 340 − trunc(330 / 7) = 293, x = 5 on
    // column 244 + trunc(5 × 470 / 102) = 267.
    EXPECT_EQ(image.pixel(242, 293), axisBlue);
    EXPECT_NE(image.pixel(242, 292), axisBlue);
    EXPECT_NE(image.pixel(242, 294), axisBlue);
    EXPECT_EQ(image.pixel(267, 338), axisBlue);
    EXPECT_NE(image.pixel(266, 338), axisBlue);
    EXPECT_NE(image.pixel(268, 338), axisBlue);
    // The arrowhead's strokes start at the x axis's end, px(51) = 478, and draw its tip; they leave out
    // their far ends, (473, 338) above the axis and (473, 342) under the number "50".
    const QRgb background = qRgb(255, 255, 230);
    EXPECT_EQ(image.pixel(478, 340), axisBlue);
    EXPECT_EQ(image.pixel(474, 338), axisBlue);
    EXPECT_EQ(image.pixel(473, 338), background);
    EXPECT_EQ(image.pixel(479, 340), background);
    // The y axis starts on py(0) = 340 and its arrowhead draws its tip on py(7) = 10.
    EXPECT_EQ(image.pixel(244, 340), axisBlue);
    EXPECT_EQ(image.pixel(244, 10), axisBlue);
    EXPECT_EQ(image.pixel(242, 15), background);
    EXPECT_EQ(image.pixel(246, 15), background);
}

// The own line's chart with the phase orders compared names its four curves and two limits in a legend:
// a box 4 pixels inside the plot's top right corner (480, 10), 28 pixels and 4 a character of its longest
// text ("|E|, najgorszy układ faz", 24) wide, so 352 to 475 across; six lines of 11 pixels and 8 of room,
// 14 to 87 down. Every line's text lies inside it, after its stroke.
TEST(ChartPixels, TheOwnLinesChartNamesItsCurvesInALegendThatHoldsItsTexts)
{
    const ScratchFolder folder;
    const CliRun run = RunCli({"line", std::string(TRASOL_EXAMPLES) + "/exercise1-variant1.trasol", "--phasings",
                               "--chart", (folder / "chart.png").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image = DecodedPng(cli_test::ReadFile(folder / "chart.png"));
    const QRgb frame = qRgb(128, 128, 128);
    const QRgb background = qRgb(255, 255, 230);
    for (int x = 352; x <= 475; ++x) {
        EXPECT_EQ(image.pixel(x, 14), frame) << x;
        EXPECT_EQ(image.pixel(x, 87), frame) << x;
    }
    for (int y = 14; y <= 87; ++y) {
        EXPECT_EQ(image.pixel(352, y), frame) << y;
        EXPECT_EQ(image.pixel(475, y), frame) << y;
        EXPECT_EQ(image.pixel(351, y), background) << "left of the box, row " << y;
    }
    // Each line's text: dark pixels from 24 pixels into the box, none reaching its right edge; its stroke
    // ends 20 pixels in, at 372 (373 where the pen is 2 pixels wide).
    for (int line = 0; line < 6; ++line) {
        int first = 0, last = 0;
        for (int y = 18 + 11 * line; y < 28 + 11 * line; ++y)
            for (int x = 374; x < 475; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = first ? std::min(first, x) : x;
                    last = std::max(last, x);
                }
        EXPECT_GE(first, 376) << "line " << line;
        EXPECT_GT(last, 390) << "line " << line;
        EXPECT_LT(last, 474) << "line " << line;
    }
}

// With a variant the exercise does not have, nothing sets the chart up: the file shows what a first,
// empty chart dialog shows.
TEST(ChartPixels, ShowAnEmptyChartForAVariantTheExerciseDoesNotHave)
{
    const ScratchFolder folder;
    const CliRun run = RunCli(Plus(Exercise1, {"variant=5", "--chart", (folder / "chart.png").string()}));
    ASSERT_EQ(run.status, 0);

    QImage fresh(490, 350, QImage::Format_RGB32);
    fresh.fill(Qt::white);
    {
        QPainter painter(&fresh);
        platform::QtDevice device(painter);
        CWykres chart;
        chart.Paint(device, 490, 350);
    }
    EXPECT_EQ(DecodedPng(cli_test::ReadFile(folder / "chart.png")), fresh);
}

}  // namespace
