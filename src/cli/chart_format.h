#pragma once

#include <optional>
#include <string_view>

namespace cli {

enum class ChartFormat { Png, Svg, Pdf };

// From the file name's extension (.png, .svg, .pdf in any case); nothing for any other.
std::optional<ChartFormat> ChartFormatOf(std::string_view path);

}  // namespace cli
