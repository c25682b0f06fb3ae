/*
 * Builds report text with tabs between columns and CRLF line ends: the header's height line and
 * the tables of the electric and magnetic field. The tables walk profile.x and read the other
 * columns, heights included, by the same index.
 */
#include "line/height_span_report.h"

#include <cstddef>

#include "engine/format.h"
#include "line/calculation_heights.h"

namespace line {

std::string CalculationHeightLine(const Line& line)
{
    // Only exactly two entries, low and high, make a span; any other count reports line.height.
    if (line.heights.size() != 2)
        return engine::Format("Natężenie pola zostało obliczone na wysokości = %g [m]\r\n", line.height);
    return engine::Format("Natężenie pola zostało obliczone na wysokościach od %g do %g [m] co %g [m], "
                          "w każdym punkcie największe\r\n",
                          line.heights[0], line.heights[1], HeightSpanStep);
}

std::string FieldSectionAtHeights(const engine::FieldProfile& profile, const Profile& heightOf)
{
    std::string text = "\r\n\r\nSkładowe wektora natężenia pola elektrycznego na wysokości największego |E|\r\n\r\n"
                       "x [m]\t Ex[kV/m]\t\t  Ey[kV/m]\t h [m]\r\n";
    // heightOf needs an entry for each x, as Ex and Ey do.
    for (std::size_t k = 0; k < profile.x.size(); ++k)
        engine::AppendFormat(text, "%.1f\t %f\t%f\t %g\r\n", profile.x[k], profile.Ex[k], profile.Ey[k], heightOf[k]);
    return text;
}

std::string MagneticRows(const engine::MagneticProfile& profile, const Profile* heightOf)
{
    std::string text = heightOf ? "x [m]\t |Bx|[µT]\t |By|[µT]\t |B|[µT]\t h [m]\r\n"
                                : "x [m]\t |Bx|[µT]\t |By|[µT]\t |B|[µT]\r\n";
    for (std::size_t k = 0; k < profile.x.size(); ++k) {
        engine::AppendFormat(text, "%.1f\t %f\t%f\t%f", profile.x[k], profile.Bx[k], profile.By[k], profile.B[k]);
        // Added before the line end, under the same condition that put the h column in the
        // heading, so rows and heading keep matching columns.
        if (heightOf)
            engine::AppendFormat(text, "\t %g", (*heightOf)[k]);
        text += "\r\n";
    }
    return text;
}

}  // namespace line
