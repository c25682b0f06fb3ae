/*
 * Writes a field map out as CSV text, taking every coordinate from the E grid and reading B at the
 * same column and row, so both grids must share one shape.
 */
#include "line/field_map_csv.h"

#include "engine/format.h"

namespace line {

std::string FieldMapCsv(const FieldMap& map)
{
    const bool magnetic = !map.B.values.empty();
    std::string csv = magnetic ? "x,y,E,B\n" : "x,y,E\n";
    for (std::size_t r = 0; r < map.E.y.size(); ++r) {
        for (std::size_t c = 0; c < map.E.x.size(); ++c) {
            csv += engine::Format("%.17g,%.17g,%.17g", map.E.x[c], map.E.y[r], map.E.at(c, r));
            if (magnetic)
                csv += engine::Format(",%.17g", map.B.at(c, r));
            csv += "\n";
        }
    }
    return csv;
}

}  // namespace line
