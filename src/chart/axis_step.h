#pragma once

// The step between numbered ticks from `low` to `high` drawn over `pixels`: 1, 2 or 5 times a power of
// ten, the smallest whose numbers leave room between each other, side by side along an axis drawn
// `across` (x) or one above the other (y). A number of the axis font (8-pixel cell) is taken as about
// 5 pixels a character, with 10 pixels of room between two numbers.

#include <string>

struct AxisStep {
    double step = 1.0;
    std::string format = "%1.0f";  // as many decimals as the step has
};

AxisStep ChooseAxisStep(double low, double high, double pixels, bool across);
