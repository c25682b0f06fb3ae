#pragma once

// Where the editor puts a wire it moves or adds: on whole steps of a metre, so that it is saved as the
// decimal the table shows, without the binary fractions that adding tenths leaves.

#include <cmath>

inline constexpr double MillimetresPerMetre = 1000.0;

// The value rounded to whole steps: divided by the steps' count, not multiplied by their size, which is
// no exact binary fraction, so that the result is the double nearest the decimal.
inline double OnGrid(double value, double stepsPerMetre)
{
    return std::round(value * stepsPerMetre) / stepsPerMetre;
}
