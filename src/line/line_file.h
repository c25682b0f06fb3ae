#pragma once

// The line file: a line written as TOML, by hand or by the editor, UTF-8, comments allowed. Its keys are
// described once, in line_keys.h; here they are as a file holds them.
//
//   format = 1                  # required
//   title = "…"                 # optional
//   height = 1.8                # m, optional: where the field is computed
//   heights = [0.3, 2.0]        # m, optional, instead of height: the largest field over the span
//   step = 1.0                  # m, between the 100 calculation points
//   limits = [1.0, 5.0, 10.0]   # kV/m, optional; [] for none
//   [[circuit]]                 # one to eight
//   name = "…"                  # optional
//   voltage = 400               # kV, rated phase-to-phase
//   radius = 0.014              # m, of one wire
//   bundle = 2                  # wires per phase, optional, 1 … 8
//   spacing = 0.4               # m, required when bundle > 1
//   A = [-10.5, 22.0]           # x, y in m of each phase position's centre
//   B = [0.0, 26.0]
//   C = [10.5, 22.0]
//   [[earth_wire]]              # any number
//   position = [0.0, 34.0]
//   radius = 0.008

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/report_file.h"
#include "line/line.h"
#include "line/line_keys.h"

namespace line {

// A line, or every reason it was refused, each one line "FILE:LINE:COLUMN: what is wrong", in the order
// of the file. A file is refused for a syntax error, an unknown key, a missing key, a value of the wrong
// type, a format other than 1, a height and a span of heights together, and whatever CheckLine finds in the
// line it describes.
using LineFileResult = std::variant<Line, std::vector<std::string>>;

// `name` is the file's name as the messages show it. The messages are in `language`: English, or Polish as
// the editor shows them, where the file is named by its own name rather than its path.
LineFileResult ParseLineFile(std::string_view text, const std::string& name, Language language = Language::English);
LineFileResult ReadLineFile(const std::filesystem::path& path, Language language = Language::English);

// The line as a line file, with every key the line needs; ParseLineFile reads it back to the same line.
std::string LineFileText(const Line& line);

// Saves LineFileText(line) as a report file is saved: whole or not at all.
engine::SaveOutcome WriteLineFile(const std::filesystem::path& path, const Line& line);

}  // namespace line
