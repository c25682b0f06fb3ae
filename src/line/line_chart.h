#pragma once

// The charts of an own line on the exercises' CWykres. The field's: |Ey| of the line as given (as the
// exercises draw it) and its |E|; when the phasings were compared, the |E| of the best and the worst
// order too; each limit as a dashed horizontal line in a colour of its own. The flux density's, when the
// line has currents: B of the line as given and of the best and the worst order for B, and the magnetic
// limits, alike. A legend names every curve and limit; the curves' colours are none of the circuits' in
// the drawing of the cross-section. The axes' steps are chosen from 1, 2 and 5 times a power of ten so
// that their numbers never run into each other, whatever the step between the calculation points, and
// the y axis's numbers stand beside it, left of its line. Values measured under the line stand beside the
// curves as crosses, named "pomiary" in the legend, after the limits among the series.

#include <vector>

#include "chart/wykres.h"
#include "line/line.h"
#include "line/line_computation.h"

namespace line {

// Values measured at points across the line: x[i] in m, values[i] in the chart's unit.
struct ChartMarks {
    std::vector<double> x;
    std::vector<double> values;
};

// The series, in order: |Ey| and |E| of the given order, then with a comparison the best and the worst
// order's |E|, then one per limit drawn (those below the top of the y axis), then the measured |E| when
// there is any.
void SetUpLineChart(CWykres& chart, const Line& line, const LineCase& given, const LineCase* best = nullptr,
                    const LineCase* worst = nullptr, const ChartMarks& measured = {});

// The series, in order: B of the given order, then with a comparison the best and the worst order's B,
// then one per magnetic limit drawn, then the measured B when there is any. Leaves the chart as it is when
// `given` has no magnetic field.
void SetUpMagneticChart(CWykres& chart, const Line& line, const LineCase& given, const LineCase* best = nullptr,
                        const LineCase* worst = nullptr, const ChartMarks& measured = {});

}  // namespace line
