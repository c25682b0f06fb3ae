/*
 * Solves a line as given and, when a comparison is asked for, again for the two ends of each
 * phasing ranking, then turns the outcome into report text, a summary and two charts.
 * ComputeResults comes first, and the other functions read the LineResults it filled. It leaves
 * `measured` empty, so points must be put there before the report or a chart is made if they are
 * to appear.
 */
#include "line/line_results.h"

#include "engine/windows1250.h"
#include "line/line_chart.h"
#include "line/line_clearance.h"
#include "line/line_report.h"
#include "line/measurements_report.h"

namespace line {
namespace {

// The points that measured `reading`, at their x with the values measured.
ChartMarks MeasuredMarks(const std::vector<ComparedPoint>& points, Reading reading)
{
    ChartMarks marks;
    for (const ComparedPoint& point : points) {
        // A point without this reading is skipped in both lists at once, so x and values stay the
        // same length and match by index.
        if (const std::optional<double> value = MeasuredValue(point, reading)) {
            marks.x.push_back(point.measured.x);
            marks.values.push_back(*value);
        }
    }
    return marks;
}

}  // namespace

LineResults ComputeResults(const LineSolver& solver, bool comparePhasings)
{
    LineResults results;
    results.given = solver.Solve(GivenPhasing(solver.line()));
    if (comparePhasings) {
        results.comparison = ComparePhasings(solver);
        // A ranking entry supplies only its phasing here, so each end is solved once more to get
        // its whole case. With one entry, front and back are the same phasing.
        results.best = solver.Solve(results.comparison->ranked.front().phasing);
        results.worst = solver.Solve(results.comparison->ranked.back().phasing);
        // The ranking by B can be empty even after a comparison, and front() or back() of an empty
        // vector is undefined, hence the test.
        if (!results.comparison->rankedByB.empty()) {
            results.bestForB = solver.Solve(results.comparison->rankedByB.front().phasing);
            results.worstForB = solver.Solve(results.comparison->rankedByB.back().phasing);
        }
    }
    return results;
}

std::string ResultsReport(const Line& line, const LineResults& results)
{
    // LineReport's text is already Windows-1250 and only the measurements are UTF-8. Converting
    // the joined text would garble the Polish letters of the first part.
    return LineReport(line, results.given, results.comparison ? &*results.comparison : nullptr) +
           engine::Utf8ToWindows1250(MeasurementsSection(results.measured));
}

std::string ResultsSummaryText(const Line& line, const LineResults& results)
{
    // The results keep no solver, so one is built here from `line`, which must be the line the
    // results were computed from.
    return ResultsSummary(line, results.given, results.comparison ? &*results.comparison : nullptr) +
           engine::Utf8ToWindows1250(ClearanceSummary(ComputeClearances(LineSolver(line), results.given)));
}

void SetUpResultsChart(CWykres& chart, const Line& line, const LineResults& results)
{
    SetUpLineChart(chart, line, results.given, results.best ? &*results.best : nullptr,
                   results.worst ? &*results.worst : nullptr, MeasuredMarks(results.measured, Reading::E));
}

void SetUpResultsMagneticChart(CWykres& chart, const Line& line, const LineResults& results)
{
    // These two can be null while the best and worst by |E| are set, as they depend on the ranking
    // by B.
    SetUpMagneticChart(chart, line, results.given, results.bestForB ? &*results.bestForB : nullptr,
                       results.worstForB ? &*results.worstForB : nullptr,
                       MeasuredMarks(results.measured, Reading::B));
}

}  // namespace line
