/*
 * Writes the measured points beside the computed ones as Polish report text, one table for |E| and
 * one for |B|. MeasurementsSection decides which parts appear, and ReadingTable writes one of them
 * from the same pairs that SummarizeDifferences counts. The text stays UTF-8, so a caller joining
 * it to a Windows-1250 report has to convert it first.
 */
#include "line/measurements_report.h"

#include <optional>

#include "engine/format.h"

namespace line {
namespace {

using engine::Format;

// The table of one reading's points and their differences; nothing when no point has it both measured and
// computed.
std::string ReadingTable(const std::vector<ComparedPoint>& points, Reading reading, const char* name, const char* unit)
{
    // Computed before any text, as its count decides whether there is a table at all and its
    // figures close it.
    const DifferenceSummary summary = SummarizeDifferences(points, reading);
    if (summary.count == 0)
        return "";
    std::string text =
        Format("x [m]\t y [m]\t %s zmierzone [%s]\t %s obliczone [%s]\t różnica [%%]\r\n", name, unit, name, unit);
    for (const ComparedPoint& point : points) {
        const std::optional<double> measured = MeasuredValue(point, reading);
        const std::optional<double> computed = ComputedValue(point, reading);
        // The same condition as in SummarizeDifferences, so the table has exactly summary.count
        // rows.
        if (measured && computed)
            text += Format("%.2f\t %.2f\t %f\t %f\t %.2f\r\n", point.measured.x, point.height, *measured, *computed,
                           DifferencePercent(*measured, *computed));
    }
    return text + Format("\r\n%s: największa różnica bezwzględna = %.2f [%%] przy x = %.2f [m], średnia różnica "
                         "bezwzględna = %.2f [%%]\r\n",
                         name, summary.largest, summary.largestAt, summary.mean);
}

bool AnyMeasures(const std::vector<ComparedPoint>& points, Reading reading)
{
    // Looks at measured values only. That separates B not measured, which is passed over in
    // silence, from B measured with nothing to compare it with, which gets a sentence.
    for (const ComparedPoint& point : points)
        if (MeasuredValue(point, reading))
            return true;
    return false;
}

}  // namespace

std::string MeasurementsSection(const std::vector<ComparedPoint>& points)
{
    if (points.empty())
        return "";
    // This text does not pass through Format, so its % is written once, not doubled as in the
    // table's heading.
    std::string text = "\r\n\r\nPomiary w porównaniu z obliczeniami (różnica w % wartości obliczonej)\r\n\r\n";
    const std::string field = ReadingTable(points, Reading::E, "|E|", "kV/m");
    text += field;
    if (!AnyMeasures(points, Reading::B))
        return text;
    // The blank line separates two tables; when no point measured |E| there is nothing above to
    // separate from.
    text += field.empty() ? "" : "\r\n";
    // Every point has a computed B or none has: the line carries currents or it does not.
    if (!points.front().B)
        return text + "|B|: żaden tor nie przewodzi prądu, pomiarów |B| nie porównano\r\n";
    return text + ReadingTable(points, Reading::B, "|B|", "µT");
}

}  // namespace line
