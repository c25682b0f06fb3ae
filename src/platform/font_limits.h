#pragma once

// The limits every drawing device puts on a selected font (platform::Font), so that the same chart text
// comes out at the same size and weight in a window, an image, a printed page and on the browser's canvas.

namespace platform {

// Font sizes beyond this are drawn at this: a glyph larger than a printed page shows nothing more, and
// outlines of that size would take a device a long time to flatten.
inline constexpr int MaxFontPixels = 8192;

// A font size in pixels worked out by a device, rounded to whole pixels (halves up), at least one pixel
// and at most MaxFontPixels; a size that is no number draws one pixel high.
int LimitedFontPixels(double pixels);

// The weight a font is drawn with: normal (400) for 0 or less, at most 1000.
int LimitedFontWeight(int weight);

}  // namespace platform
