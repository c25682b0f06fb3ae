// The chart on any model — ranges, grid and tick steps, series with their points, scales and offsets,
// axis descriptions with formats from a fixed set, labels — drawn on the recording device on screen and
// on a printer page: every drawing finishes, puts back every pen, brush, font and mode it selected, and
// makes at most a few drawing calls per pixel of the chart's size besides one per point of its curves.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chart/wykres.h"
#include "fuzz_support.h"
#include "platform/message_box.h"
#include "recording_device.h"

namespace {

using fuzzing::FuzzInput;
using fuzzing::Require;
using testing_support::RecordingDevice;
using testing_support::RecordingPrinter;

const std::array<const char*, 20> Formats = {
    "%1.0f", "%g", "%2.1f", "%e", "%.3f", "%+08.2f", "%a", "%%", "x = %f m", "%1.0f%%",
    "", "%d", "%s", "%n", "%1.0f %1.0f", "%.999f", "%999f", "%.1000f", "%Lf", "%.f",
};

const std::array<const char*, 6> Faces = {"Arial", "", "Liberation Sans", "Courier New", "No Such Face", "Symbol"};

const std::string LongText(2000, 'W');
const std::array<const char*, 6> Texts = {"X [m]", "Ey(x) [kV/m]", "", "żółć ŁĄKA", LongText.c_str(), "\r\n\t"};

template <std::size_t N>
const char* Pick(FuzzInput& in, const std::array<const char*, N>& choices)
{
    return choices[static_cast<std::size_t>(in.Int(0, static_cast<int>(N) - 1))];
}

// Pixel lengths and angles: mostly small, sometimes at the limits of an int.
int AnyPixels(FuzzInput& in)
{
    return in.Bool() ? in.Int(-20, 500) : in.Int(INT32_MIN, INT32_MAX);
}

int AnySeries(FuzzInput& in, const CWykres& chart)
{
    return in.Int(-1, static_cast<int>(chart.model().series.size()));
}

// Reads of one call's arguments are sequenced through braced lists, evaluated in order, so that an input
// means the same model whichever compiler built the target.
void ApplyOperation(FuzzInput& in, CWykres& chart)
{
    switch (in.Int(0, 8)) {
    case 0: {
        const std::array<double, 2> range{in.Number(), in.Number()};
        chart.SetZakresX(range[0], range[1]);
        break;
    }
    case 1: {
        const std::array<double, 2> range{in.Number(), in.Number()};
        chart.SetZakresY(range[0], range[1]);
        break;
    }
    case 2: {
        const std::array<double, 2> steps{in.Number(), in.Number()};
        chart.SetSiatka(steps[0], steps[1], in.Int(-1, 6));
        break;
    }
    case 3:
        chart.SetLiczbaSerii(in.Int(-1, 8));
        break;
    case 4: {
        const std::array<int, 5> pen{in.Int(-1, 6), AnyPixels(in), in.Int(0, 0x1FFFFFF), in.Int(-1, 200),
                                     AnySeries(in, chart)};
        const std::array<double, 3> scaling{in.Number(), in.Number(), in.Number()};
        chart.SetSeria(pen[4], {.pen = {pen[0], pen[1], static_cast<platform::Colour>(pen[2])},
                                .pointCount = pen[3],
                                .yScale = scaling[0],
                                .xOffset = scaling[1],
                                .yOffset = scaling[2]});
        break;
    }
    case 5: {
        const int series = AnySeries(in, chart);
        const int points = in.Int(0, 201);
        for (int point = 0; point < points; ++point) {
            const std::array<double, 2> xy{in.Number(), in.Number()};
            chart.SetPunkt(xy[0], xy[1], point, series);
        }
        break;
    }
    case 6: {
        const std::array<int, 2> visibility{AnySeries(in, chart), in.Int(-1, 2)};
        chart.SetWidocznosc(visibility[0], visibility[1]);
        break;
    }
    case 7: {
        const char axis = "xyz"[in.Int(0, 2)];
        const int visible = in.Int(0, 2);
        const double step = in.Number();
        const std::string format = Pick(in, Formats);
        const std::array<int, 6> pixels{AnyPixels(in), AnyPixels(in), AnyPixels(in),
                                        AnyPixels(in), AnyPixels(in), in.Int(0, 0xFFFFFF)};
        const std::string face = Pick(in, Faces);
        chart.SetOpisOsi(axis, {.format = format,
                                .visible = visible,
                                .step = step,
                                .tickHalfLength = pixels[2],
                                .angle = pixels[3],
                                .textDx = pixels[0],
                                .textDy = pixels[1],
                                .textColour = static_cast<platform::Colour>(pixels[5]),
                                .fontHeight = pixels[4],
                                .fontFace = face});
        break;
    }
    default: {
        const std::array<int, 6> label{in.Int(-1, ChartModel::LabelCount), AnyPixels(in), AnyPixels(in),
                                       AnyPixels(in), AnyPixels(in), in.Int(0, 0xFFFFFF)};
        const std::string text = Pick(in, Texts);
        const std::string face = Pick(in, Faces);
        chart.SetNapis(label[0], {.text = text,
                                  .fontFace = face,
                                  .colour = static_cast<platform::Colour>(label[5]),
                                  .x = label[1],
                                  .y = label[2],
                                  .fontHeight = label[4],
                                  .angle = label[3]});
        break;
    }
    }
}

std::size_t PointCount(const CWykres& chart)
{
    std::size_t points = 0;
    for (const CSeria& series : chart.model().series)
        points += series.x.size();
    return points;
}

// What a drawing of the chart over `geometry.chart` may cost at most: grid lines, ticks and numbers at
// most one per pixel of the device and as much again on every side, a polyline per point, a few more.
std::size_t CallLimit(const CWykres& chart)
{
    const platform::Rect& area = chart.geometry().chart;
    const std::int64_t width = std::abs(std::int64_t{area.right} - area.left);
    const std::int64_t height = std::abs(std::int64_t{area.bottom} - area.top);
    return static_cast<std::size_t>(40 * (width + height + 4)) + PointCount(chart);
}

void CheckDrawing(const RecordingDevice& device, const CWykres& chart)
{
    Require(device.SelectionsRestoredStepByStep(), "a drawing step leaves a pen, brush, font or colour selected");
    Require(device.mapping() == platform::MappingMode::Preset, "the mapping mode is not put back");
    Require(device.calls().size() <= CallLimit(chart), "the drawing makes more calls than the chart has pixels");
}

int AnyScreenSize(FuzzInput& in, int nominal)
{
    return in.Int(0, 3) == 0 ? nominal : in.Int(-8, 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::MessageBoxScript quiet([](std::string_view) {});
    FuzzInput in(data, size);
    CWykres chart;
    const int operations = in.Int(0, 32);
    for (int op = 0; op < operations; ++op)
        ApplyOperation(in, chart);

    RecordingDevice screen;
    const int width = AnyScreenSize(in, CWykres::NominalClientWidth);
    chart.Paint(screen, width, AnyScreenSize(in, CWykres::NominalClientHeight));
    CheckDrawing(screen, chart);

    // The page keeps the proportions of the chart's window, which a dialog shows at a few hundred pixels
    // each way: pages up to 600 dots per inch, up to five times as tall as wide.
    RecordingPrinter::Log log;
    RecordingPrinter printer(in.Int(-100, 5000), log, in.Bool());
    const int screenWidth = in.Int(200, 1000);
    chart.Drukuj(printer, screenWidth, in.Int(1, 1000));
    CheckDrawing(printer.recording(), chart);
    return 0;
}
