/*
 * Finds which file of measured points applies to a run, if any, and reads it into points or
 * reasons for refusal.
 */
#include "cli/line_measurements.h"

#include <filesystem>
#include <optional>

#include "line/control_characters.h"
#include "line/measurements.h"
#include "sheets/measurements_table.h"

namespace cli {

std::variant<std::vector<engine::MeasuredPoint>, std::vector<std::string>> MeasuredPointsOf(
    const LineCommand& command, const line::Line& line)
{
    const std::optional<std::filesystem::path> path =
        command.measuredFile ? std::optional<std::filesystem::path>(*command.measuredFile)
                             : line::MeasurementsPath(command.file, line);
    // Having no measurements is no error: the empty list lets the run go on without a comparison.
    if (!path)
        return std::vector<engine::MeasuredPoint>{};
    // The escaped name is passed along only as a name; the file is still opened by the untouched
    // path.
    const std::string name = line::EscapeControlCharacters(path->string());
    sheets::MeasurementsResult read = sheets::ReadMeasurementsFile(*path, {name, name});
    if (auto* refusal = std::get_if<sheets::MeasurementsRefusal>(&read))
        return std::move(refusal->english);
    return std::get<std::vector<engine::MeasuredPoint>>(std::move(read));
}

}  // namespace cli
