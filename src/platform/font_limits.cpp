/*
 * Brings sizes and weights into range before a device uses them.
 */
#include "platform/font_limits.h"

#include <algorithm>
#include <cmath>

namespace platform {

int LimitedFontPixels(double pixels)
{
    // Written as a negation so that NaN, which fails every comparison, also gives 1.
    if (!(pixels >= 1))
        return 1;
    // Cutting before rounding keeps huge and infinite sizes within int.
    return static_cast<int>(std::lround(std::min(pixels, static_cast<double>(MaxFontPixels))));
}

int LimitedFontWeight(int weight)
{
    constexpr int normal = 400;
    constexpr int heaviest = 1000;
    return weight > 0 ? std::min(weight, heaviest) : normal;
}

}  // namespace platform
