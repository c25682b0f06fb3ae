/*
 * Builds ready-styled pieces of a ChartModel as plain values, keeping no state and drawing
 * nothing; the drawing pass reads them later.
 */
#include "chart/chart_style.h"

#include <algorithm>
#include <cstddef>

namespace chart_style {

COpisOsi AxisNumbers(double step, const std::string& format)
{
    // Being visible is not enough: the drawing pass skips the numbers of both axes unless
    // gridXStep is above 0.
    return {.format = format,
            .visible = 1,
            .step = step,
            .tickHalfLength = 2,
            .angle = 0,
            .textDx = -5,
            .textDy = 1,
            .textColour = Black,
            .fontHeight = 8,
            .fontFace = "Arial"};
}

CNapis ChartLabel(const std::string& text, int x, int y)
{
    // `visible` keeps its default 0, so the label stays undrawn until the caller sets it.
    return {.text = text, .fontFace = "Arial", .colour = Black, .x = x, .y = y, .fontHeight = 8, .angle = 0};
}

CLegenda Legend(std::vector<CLegendEntry> entries)
{
    constexpr int CharacterWidth = 4;
    // Must match the offsets in DrawLegend, where the text starts 24 pixels in; a longest text of
    // 10 characters gives 28 + 40 = 68 pixels.
    constexpr int RoomBesideText = 4 + 16 + 4 + 4;  // before the stroke, the stroke, after it, after the text
    std::size_t longest = 0;
    for (const CLegendEntry& entry : entries) {
        // Characters, not bytes: a UTF-8 continuation byte starts none.
        const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
        const auto characters = static_cast<std::size_t>(std::count_if(entry.text.begin(), entry.text.end(), starts));
        longest = std::max(longest, characters);
    }
    return {.entries = std::move(entries),
            .width = RoomBesideText + CharacterWidth * static_cast<int>(longest),
            .fontHeight = 8,
            .fontFace = "Arial",
            .textColour = Black};
}

}  // namespace chart_style
