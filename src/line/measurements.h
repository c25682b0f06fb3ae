#pragma once

// Points measured under a line beside its computation: at each point the line's |E| (and B, when it
// carries currents) computed where the meter stood, at the point's own height or at the line's, and how far
// the measured value lies from the computed one.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/measured_point.h"
#include "line/line_computation.h"

namespace line {

struct ComparedPoint {
    engine::MeasuredPoint measured;
    double height = 0.0;       // m, where it was computed
    double E = 0.0;            // kV/m, computed
    std::optional<double> B;   // µT, computed; none when the line carries no current
};

// Each point with the field of the solver's line in the solved phasing `solved` at its place.
std::vector<ComparedPoint> CompareMeasurements(const LineSolver& solver, const LineCase& solved,
                                               const std::vector<engine::MeasuredPoint>& points);

// The file of measured points the line read from `lineFile` names, relative to the line file's folder;
// nothing when it names none.
std::optional<std::filesystem::path> MeasurementsPath(const std::filesystem::path& lineFile, const Line& line);

// How a line file at `lineFile` names the file of measured points at `measurements`: relative to its own
// folder (absolute for a line file without one), so that the two may move together.
std::string MeasurementsName(const std::filesystem::path& measurements, const std::filesystem::path& lineFile);

// (measured − computed) / computed, in per cent of the computed value.
double DifferencePercent(double measured, double computed);

// What a meter reads: |E| or |B|.
enum class Reading { E, B };

// The value of `reading` the meter showed at the point, and the one computed there; nothing where it was
// not measured, or not computed (B beside a line without currents).
std::optional<double> MeasuredValue(const ComparedPoint& point, Reading reading);
std::optional<double> ComputedValue(const ComparedPoint& point, Reading reading);

// The differences of the points that have `reading` both measured and computed: how many, the largest
// absolute one with its x (one that is not finite, beside a computed 0, counts as the largest; the first of
// equals), and the mean of the absolute ones.
struct DifferenceSummary {
    int count = 0;
    double largest = 0.0;
    double largestAt = 0.0;
    double mean = 0.0;
};
DifferenceSummary SummarizeDifferences(const std::vector<ComparedPoint>& points, Reading reading);

}  // namespace line
