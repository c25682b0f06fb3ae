#pragma once

// A chart as a file: PNG and SVG as its chart dialog shows it, PDF as "Drukuj" prints it on an A4 page.
// Drawing needs a QGuiApplication (see OffscreenGui).

#include <optional>
#include <string>
#include <string_view>

class CWykres;

namespace cli {

enum class ChartFormat { Png, Svg, Pdf };

// From the file name's extension (.png, .svg, .pdf in any case); nothing for any other.
std::optional<ChartFormat> ChartFormatOf(std::string_view path);

// The file's bytes: a PNG or SVG of the dialog's chart area, 490 × 350 pixels, or a one-page A4 PDF
// scaled from that size. Nothing when Qt could not produce them.
std::optional<std::string> ChartFileBytes(CWykres& chart, ChartFormat format);

}  // namespace cli
