/*
 * Computes the field of a solved line at the places where a meter stood and measures how far the
 * readings lie from it. CompareMeasurements makes the points, MeasuredValue and ComputedValue pick
 * one quantity from them, and SummarizeDifferences condenses the pairs that have both. Two more
 * functions translate between the path of the measurements file and the name a line file stores
 * for it.
 */
#include "line/measurements.h"

#include <cmath>

#include "engine/point_field.h"

namespace line {

std::vector<ComparedPoint> CompareMeasurements(const LineSolver& solver, const LineCase& solved,
                                               const std::vector<engine::MeasuredPoint>& points)
{
    const engine::ConductorSystem& system = solver.wires().system;
    std::vector<ComparedPoint> compared;
    compared.reserve(points.size());
    for (const engine::MeasuredPoint& point : points) {
        // B starts as nothing and is filled below only if the case has a magnetic part, so a
        // missing B differs from a computed 0.
        ComparedPoint each{point, point.height.value_or(solver.line().height), 0.0, std::nullopt};
        // The charges in `solved` go with this system's wires by number, so the case must come
        // from this solver's line.
        each.E = engine::FieldModulusAt(system, solved.q, point.x, each.height);
        if (solved.magnetic)
            each.B = engine::FluxDensityAt(system, solved.magnetic->I, point.x, each.height);
        compared.push_back(each);
    }
    return compared;
}

std::optional<std::filesystem::path> MeasurementsPath(const std::filesystem::path& lineFile, const Line& line)
{
    if (line.measurements.empty())
        return std::nullopt;
    // An absolute name replaces the folder when joined by `/`; a relative one is appended, so
    // lines/a.txt naming m.csv gives lines/m.csv.
    return lineFile.parent_path() / std::filesystem::path(line.measurements);
}

std::string MeasurementsName(const std::filesystem::path& measurements, const std::filesystem::path& lineFile)
{
    const std::filesystem::path folder = lineFile.parent_path();
    // Works on the path text without touching the disk: from /data/lines, /data/m/p.csv becomes
    // ../m/p.csv. If no relative path exists, as between two drives, the path is kept whole. The
    // result has forward slashes.
    return (folder.empty() ? measurements : measurements.lexically_proximate(folder)).generic_string();
}

double DifferencePercent(double measured, double computed)
{
    // Signed: 2.2 measured beside 2.0 computed gives +10, 1.8 gives −10. A computed 0 gives a
    // value that is not finite.
    return (measured - computed) / computed * 100.0;
}

std::optional<double> MeasuredValue(const ComparedPoint& point, Reading reading)
{
    return reading == Reading::E ? point.measured.E : point.measured.B;
}

std::optional<double> ComputedValue(const ComparedPoint& point, Reading reading)
{
    // E is wrapped so that both branches have the same optional type; only B can be nothing here.
    return reading == Reading::E ? std::optional(point.E) : point.B;
}

DifferenceSummary SummarizeDifferences(const std::vector<ComparedPoint>& points, Reading reading)
{
    DifferenceSummary summary;
    double sum = 0.0;
    for (const ComparedPoint& point : points) {
        const std::optional<double> measured = MeasuredValue(point, reading);
        const std::optional<double> computed = ComputedValue(point, reading);
        if (!measured || !computed)
            continue;
        const double difference = std::abs(DifferencePercent(*measured, *computed));
        if (summary.count == 0 || !(difference <= summary.largest)) {
            summary.largest = difference;
            summary.largestAt = point.measured.x;
        }
        sum += difference;
        ++summary.count;
    }
    // With no pair compared the mean stays 0, so callers tell that case by count.
    if (summary.count > 0)
        summary.mean = sum / summary.count;
    return summary;
}

}  // namespace line
