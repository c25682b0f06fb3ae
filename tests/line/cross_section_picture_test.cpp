#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "cross_section_pictures.h"
#include "line/cross_section_drawing.h"
#include "line/cross_section_scale.h"
#include "line/cross_section_wires.h"
#include "line/line_check.h"
#include "line/line_file.h"
#include "platform/qt/qt_device.h"

namespace line {
namespace {

std::vector<std::filesystem::path> ExampleFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TRASOL_EXAMPLES_DIR))
        if (entry.path().extension() == ".trasol")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

QRgb Pixel(platform::Colour colour)
{
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                static_cast<int>(colour >> 16 & 0xFF));
}

// Every example line and the largest line, at a small editor's size and a large one: the drawing covers
// the whole image, nothing runs over its edges (white along the top, left and bottom, and along the
// right but for the ground, which runs out to it), and every wire shows its colour at its centre.
TEST(CrossSectionPicture, EveryLineFitsAndShowsItsWires)
{
    std::vector<std::pair<std::string, Line>> lines;
    for (const std::filesystem::path& file : ExampleFiles())
        lines.emplace_back(file.filename().string(), std::get<Line>(ReadLineFile(file)));
    lines.emplace_back("largest", LargestLine());
    ASSERT_GE(lines.size(), 2u);
    const QRgb white = qRgb(255, 255, 255);
    for (const auto& [name, line] : lines) {
        ASSERT_TRUE(CheckLine(line).empty()) << name;
        for (const auto& [width, height] : {std::pair{240, 160}, std::pair{1000, 640}}) {
            const std::string what = name + " at " + std::to_string(width) + " × " + std::to_string(height);
            const QImage image = PaintCrossSection(line, width, height, std::nullopt);
            const CrossSectionScale scale(line, width, height);
            const int ground = static_cast<int>(scale.ToPixels({0.0, 0.0}).y);
            for (int x = 0; x < width; ++x) {
                EXPECT_EQ(image.pixel(x, 0), white) << what << ": top, x " << x;
                EXPECT_EQ(image.pixel(x, height - 1), white) << what << ": bottom, x " << x;
            }
            for (int y = 0; y < height; ++y) {
                EXPECT_EQ(image.pixel(0, y), white) << what << ": left, y " << y;
                if (std::abs(y - ground) > 1) {
                    EXPECT_EQ(image.pixel(width - 1, y), white) << what << ": right, y " << y;
                }
            }
            for (const DrawnWire& wire : DrawnWires(line, scale)) {
                const platform::Colour colour =
                    wire.pick.kind == WirePick::Kind::EarthWire ? 0 : CircuitColour(wire.pick.index);
                EXPECT_EQ(image.pixel(static_cast<int>(wire.centre.x), static_cast<int>(wire.centre.y)), Pixel(colour))
                    << what;
            }
        }
    }
}

// The editor redraws the cross-section with the chart on every key press and pointer move, within one
// frame of 16 ms; the cross-section of the largest line takes a small part of that. Measured as the
// median of many paintings at an editor's size, with a bound loose enough for a busy machine.
TEST(CrossSectionPicture, TheLargestLineDrawsWithinAFractionOfAFrame)
{
    const Line line = LargestLine();
    constexpr int width = 700;
    constexpr int height = 450;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    platform::QtDevice device(painter);
    std::vector<double> times;
    for (int run = 0; run < 101; ++run) {
        const auto start = std::chrono::steady_clock::now();
        DrawCrossSection(device, line, CrossSectionScale(line, width, height), WirePick{WirePick::Kind::Phase, 2, 1});
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 50, times.end());
    const double median = times[50];
    RecordProperty("median_ms", std::to_string(median));
    std::printf("cross-section of 120 wires at %d × %d: median %.3f ms\n", width, height, median);
    if (TRASOL_SANITIZED)
        GTEST_SKIP() << "the sanitizers slow every memory access many times over: drawn, but not timed";
    EXPECT_LT(median, 4.0);
}

}  // namespace
}  // namespace line
