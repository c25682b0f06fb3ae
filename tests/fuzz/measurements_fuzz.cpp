// The reader of measured points against what it promises:
//
//   Any bytes give points or a refusal. A refusal gives a reason or more, as many in Polish as in English,
//   each naming the file. The points are at most MeasuredPointLimit, each read from a line after the last
//   one's, with a finite x within 10 km of the axis, a height (where it has one) from 0 to 1000 m, and a
//   reading of E or B or both, each finite and 0 or more.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_support.h"
#include "sheets/measurements_table.h"

namespace {

using fuzzing::Require;

bool Reading(const std::optional<double>& value)
{
    return !value || (std::isfinite(*value) && *value >= 0.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const sheets::MeasurementsResult read = sheets::ParseMeasurements(bytes, {"m.csv", "p.csv"});
    if (const auto* refusal = std::get_if<sheets::MeasurementsRefusal>(&read)) {
        Require(!refusal->english.empty(), "a refusal gives no reason");
        Require(refusal->english.size() == refusal->polish.size(), "a refusal gives other reasons in Polish");
        for (const std::string& reason : refusal->english)
            Require(reason.starts_with("m.csv: "), "a reason does not name the file");
        for (const std::string& reason : refusal->polish)
            Require(reason.starts_with("p.csv: "), "a Polish reason does not name the file");
        return 0;
    }
    const auto& points = std::get<std::vector<engine::MeasuredPoint>>(read);
    Require(!points.empty() && points.size() <= sheets::MeasuredPointLimit, "no points, or more than the limit");
    int lastLine = 1;  // the header's at least
    for (const engine::MeasuredPoint& point : points) {
        Require(point.line > lastLine, "a point is not read from a line after the last one's");
        lastLine = point.line;
        Require(std::isfinite(point.x) && std::abs(point.x) <= 10000.0, "a point lies beyond the bounds of a line");
        Require(!point.height || (*point.height >= 0.0 && *point.height <= 1000.0), "a height beyond its bounds");
        Require(point.E || point.B, "a point without a reading");
        Require(Reading(point.E) && Reading(point.B), "a reading that is negative or not finite");
    }
    return 0;
}
