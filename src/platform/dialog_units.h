#pragma once

// Dialog units: templates give sizes and positions in units of the dialog font, a quarter of its
// average character width across and an eighth of its height down. The dialog font's base units are
// 6 × 13 pixels, so one unit is 1.5 pixels across and 1.625 pixels down. Every conversion in the
// program goes through DialogUnitsToPixels.

namespace platform {

// A rectangle in dialog units (left, top, width, height).
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A rectangle in pixels (left, top, width, height).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr int BaseUnitX = 6;
inline constexpr int BaseUnitY = 13;

// number × numerator / denominator through a 64-bit product, rounded to the nearest integer with
// halves away from zero.
constexpr int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The pixel size of a font of `points` points on a 96-dpi screen: 8 points are 8 × 96 / 72 = 10.67, 11 px.
constexpr int FontPixels(int points)
{
    return MulDiv(points, 96, 72);
}

// Each of the four numbers is converted on its own: x and width × 6 / 4, y and height × 13 / 8.
constexpr PixelRect DialogUnitsToPixels(DialogRect units)
{
    return {MulDiv(units.x, BaseUnitX, 4), MulDiv(units.y, BaseUnitY, 8), MulDiv(units.width, BaseUnitX, 4),
            MulDiv(units.height, BaseUnitY, 8)};
}

}  // namespace platform
