/*
 * Judges a chart's format by the end of its file name alone: "wykres.PNG" gives Png, "wykres.jpg"
 * gives nothing.
 */
#include "cli/chart_format.h"

#include "cli/ascii_case.h"

namespace cli {

std::optional<ChartFormat> ChartFormatOf(std::string_view path)
{
    if (EndsWithIgnoringCase(path, ".png"))
        return ChartFormat::Png;
    if (EndsWithIgnoringCase(path, ".svg"))
        return ChartFormat::Svg;
    if (EndsWithIgnoringCase(path, ".pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

}  // namespace cli
