#include "cli/chart_format.h"

#include <algorithm>

namespace cli {
namespace {

// ASCII only: the extensions are.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const std::string_view end = text.substr(text.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
    });
}

}  // namespace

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
