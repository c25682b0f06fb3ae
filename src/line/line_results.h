#pragma once

// What an own line gives, the same in the editor and in trasol-cli: its fields as given and, when its
// phasings are compared, their rankings with the best and the worst of each computed; the report and the
// charts made from that.

#include <optional>
#include <string>

#include "chart/wykres.h"
#include "line/line_computation.h"
#include "line/line_phasings.h"
#include "line/measurements.h"

namespace line {

struct LineResults {
    LineCase given;
    std::optional<PhasingComparison> comparison;
    std::optional<LineCase> best;   // with a comparison: the phasing ranked first
    std::optional<LineCase> worst;  // and the one ranked last
    std::optional<LineCase> bestForB;   // with a comparison and currents: the phasing ranked first by B
    std::optional<LineCase> worstForB;  // and the one ranked last
    std::vector<ComparedPoint> measured;  // points measured under the line, with the line as given there
};

LineResults ComputeResults(const LineSolver& solver, bool comparePhasings);

// LineReport() of the results: with the ranking when the phasings were compared, and MeasurementsSection()
// at its end when points were measured.
std::string ResultsReport(const Line& line, const LineResults& results);

// ResultsSummary() of the results: with the best and the worst order when the phasings were compared, and
// at its end ClearanceSummary() of the line as given.
std::string ResultsSummaryText(const Line& line, const LineResults& results);

// SetUpLineChart() of the results: with the best and the worst phasing's |E| when they were compared, and
// the measured |E| as marks.
void SetUpResultsChart(CWykres& chart, const Line& line, const LineResults& results);

// SetUpMagneticChart() of the results: with the best and the worst phasing's B when they were compared, and
// the measured B as marks.
void SetUpResultsMagneticChart(CWykres& chart, const Line& line, const LineResults& results);

}  // namespace line
