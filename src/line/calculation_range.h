#pragma once

// Where the field of an own line is computed: 100 points at x = −49·step … 50·step, at the line's height.
// A line file may fix the step; a line that leaves it out gets one chosen to cover the line, so that a
// circuit added far out is not left beyond the last point and the field has room to fall off on both sides.

#include "line/line.h"

namespace line {

// The margin kept beyond the outermost wire, in heights of the highest wire: at twice its height from a
// wire the field of a line at the ground has fallen to a fifth of what it is under it, or less.
inline constexpr double RangeMarginInHeights = 2.0;

// The largest step a line may have: its points stay within MaxDistanceFromAxis of the axis.
inline constexpr double MaxStep = 200.0;

// The step the line fixes, or else the least of 1, 2, 2.5 or 5 times a power of ten for which −49·step
// reaches past the widest wire's |x| by RangeMarginInHeights times the highest wire's height (its edge
// included), at most MaxStep. Made for a line that CheckLine passes; any other still gets a positive finite step.
double CalculationStep(const Line& line);

}  // namespace line
