#include "line/measurements_report.h"

#include <cmath>
#include <optional>

#include "engine/format.h"

namespace line {
namespace {

using engine::Format;

struct Quantity {
    const char* name;  // "|E|"
    const char* unit;  // "kV/m"
    std::optional<double> engine::MeasuredPoint::*measured;
};

// The table of one quantity's points and its differences; nothing when no point measured it. `computed`
// gives a point's computed value.
template <typename Computed>
std::string QuantityTable(const std::vector<ComparedPoint>& points, const Quantity& quantity, Computed computed)
{
    std::string rows;
    int count = 0;
    double sum = 0.0;
    double largest = 0.0;
    double largestAt = 0.0;
    for (const ComparedPoint& point : points) {
        const std::optional<double>& measured = point.measured.*quantity.measured;
        if (!measured)
            continue;
        const double difference = DifferencePercent(*measured, computed(point));
        rows += Format("%.2f\t %.2f\t %f\t %f\t %.2f\r\n", point.measured.x, point.height, *measured, computed(point),
                       difference);
        // A difference that is not finite (a computed value of 0) is the largest.
        if (count == 0 || !(std::abs(difference) <= largest)) {
            largest = std::abs(difference);
            largestAt = point.measured.x;
        }
        sum += std::abs(difference);
        ++count;
    }
    if (count == 0)
        return "";
    std::string text = Format("x [m]\t y [m]\t %s zmierzone [%s]\t %s obliczone [%s]\t różnica [%%]\r\n", quantity.name,
                              quantity.unit, quantity.name, quantity.unit);
    text += rows;
    text += Format("\r\n%s: największa różnica bezwzględna = %.2f [%%] przy x = %.2f [m], średnia różnica "
                   "bezwzględna = %.2f [%%]\r\n",
                   quantity.name, largest, largestAt, sum / count);
    return text;
}

bool AnyMeasures(const std::vector<ComparedPoint>& points, std::optional<double> engine::MeasuredPoint::*measured)
{
    for (const ComparedPoint& point : points)
        if (point.measured.*measured)
            return true;
    return false;
}

}  // namespace

std::string MeasurementsSection(const std::vector<ComparedPoint>& points)
{
    if (points.empty())
        return "";
    std::string text = "\r\n\r\nPomiary w porównaniu z obliczeniami (różnica w % wartości obliczonej)\r\n\r\n";
    const std::string field = QuantityTable(points, {"|E|", "kV/m", &engine::MeasuredPoint::E},
                                            [](const ComparedPoint& point) { return point.E; });
    text += field;
    if (!AnyMeasures(points, &engine::MeasuredPoint::B))
        return text;
    text += field.empty() ? "" : "\r\n";
    // Every point has a computed B or none has: the line carries currents or it does not.
    if (!points.front().B)
        return text + "|B|: żaden tor nie przewodzi prądu, pomiarów |B| nie porównano\r\n";
    return text + QuantityTable(points, {"|B|", "µT", &engine::MeasuredPoint::B},
                                [](const ComparedPoint& point) { return *point.B; });
}

}  // namespace line
