#include "line/calculation_heights.h"

#include "engine/format.h"

namespace line {
namespace {

// Below it, a height a whole number of steps above low is taken for high itself.
constexpr double SameHeight = 1e-9;  // m

// The k-th height of the span, for as long as it lies below high.
bool BelowHigh(double low, double high, std::size_t k)
{
    return low + static_cast<double>(k) * HeightSpanStep < high - SameHeight;
}

}  // namespace

std::vector<double> SpanHeights(double low, double high)
{
    std::vector<double> heights;
    for (std::size_t k = 0; BelowHigh(low, high, k); ++k)
        heights.push_back(low + static_cast<double>(k) * HeightSpanStep);
    heights.push_back(high);
    return heights;
}

std::size_t SpanHeightCount(double low, double high)
{
    std::size_t count = 1;  // high
    while (count <= MaxSpanHeights && BelowHigh(low, high, count - 1))
        ++count;
    return count;
}

std::vector<double> CalculationHeights(const Line& line)
{
    if (line.heights.size() == 2)
        return SpanHeights(line.heights[0], line.heights[1]);
    return {line.height};
}

std::vector<double> CalculationHeightEnds(const Line& line)
{
    if (line.heights.size() == 2)
        return line.heights;
    return {line.height};
}

std::string CalculationHeightWords(const Line& line)
{
    if (line.heights.size() == 2)
        return engine::Format("na wysokościach od %g do %g m", line.heights[0], line.heights[1]);
    return engine::Format("na wysokości %g m", line.height);
}

}  // namespace line
