#pragma once

#include <cstdint>

namespace platform {

// A colour laid out as 0x00BBGGRR, red in the low byte. Values above 0xFFFFFF are not colours: where
// an outline colour is one, no outline is drawn.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
           static_cast<Colour>(blue & 0xFF) << 16;
}

// Pen-style codes.
enum PenStyle : int { SolidPen = 0, DashPen = 1, DotPen = 2, DashDotPen = 3, DashDotDotPen = 4, NoPen = 5 };

}  // namespace platform
