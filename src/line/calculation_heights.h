#pragma once

// The heights at which the field of an own line is computed: the line's height, or a span of heights
// [low, high] every HeightSpanStep, at each x of which the profile holds the largest field over them (the
// rules check the field at every height from 0.3 m to 2 m above the ground).

#include <cstddef>
#include <string>
#include <vector>

#include "line/line.h"

namespace line {

inline constexpr double HeightSpanStep = 0.1;  // m

// The most heights a span may hold, so that a line's computation stays bounded: 1000 heights, a span of
// up to 99.9 m.
inline constexpr std::size_t MaxSpanHeights = 1000;

// low, low + 0.1, low + 0.2, … every height a whole number of steps above low that lies below high, then
// high itself: a span that is not a whole number of steps ends with a shorter last one ([0.3, 2.05] ends
// 1.9, 2.0, 2.05). A height within a nanometre of high is high. Heights from low + k·0.1 each, so that
// no rounding accumulates. For low < high.
std::vector<double> SpanHeights(double low, double high);

// The number of SpanHeights(low, high), counted without making them (at most MaxSpanHeights + 1: counting
// stops beyond).
std::size_t SpanHeightCount(double low, double high);

// The line's calculation heights: SpanHeights of its span, or its height alone. Made for a line that
// CheckLine passes.
std::vector<double> CalculationHeights(const Line& line);

// Where drawings mark the calculation heights: the line's height, or its span's lowest and highest.
std::vector<double> CalculationHeightEnds(const Line& line);

// The calculation heights in the words of a sentence: "na wysokości 1.8 m", "na wysokościach od 0.3 do 2 m".
std::string CalculationHeightWords(const Line& line);

}  // namespace line
