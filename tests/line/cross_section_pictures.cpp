/*
 * Supplies a fixed worst-case line and paints a given line off screen, fitting its scale to the
 * image size.
 */
#include "cross_section_pictures.h"

#include <QPainter>

#include "line/cross_section_drawing.h"
#include "line/cross_section_scale.h"
#include "platform/qt/qt_device.h"

namespace line {

Line LargestLine()
{
    Line line;
    line.title = "Pięć torów z wiązkami po osiem przewodów";
    const double levels[] = {30.0, 30.0, 22.0, 22.0, 14.0};
    // Phases stand 4 m apart from here: circuit 0 at x = -16, -12, -8 and circuit 4, alone on the
    // lowest level, at -4, 0, 4.
    const double firstPhase[] = {-16.0, 8.0, -16.0, 8.0, -4.0};
    for (int c = 0; c < 5; ++c) {
        Circuit circuit{"Tor " + std::to_string(c + 1), 400, 0.016, MaxBundle, 0.45, {}};
        for (int p = 0; p < PhaseCount; ++p)
            circuit.positions[static_cast<std::size_t>(p)] = {firstPhase[c] + 4.0 * p, levels[c]};
        line.circuits.push_back(circuit);
    }
    return line;
}

QImage PaintCrossSection(const Line& line, int width, int height, const std::optional<WirePick>& selected)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    {
        // The device borrows the painter, so its scope closes before the painter ends.
        platform::QtDevice device(painter);
        DrawCrossSection(device, line, CrossSectionScale(line, width, height), selected);
    }
    // Painting must finish before the image is handed back.
    painter.end();
    return image;
}

}  // namespace line
