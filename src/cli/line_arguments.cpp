/*
 * Turns the words after "line" into a LineCommand, or into the first error met from left to right.
 * IsLineCommand is asked first with the whole command line; ParseLineArguments then gets the words
 * without "line". Nothing is opened or computed here, so whether a file exists or a height makes
 * sense is found out later by the run.
 */
#include "cli/line_arguments.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/number_text.h"

namespace cli {

bool IsLineCommand(const std::vector<std::string_view>& arguments)
{
    return !arguments.empty() && arguments[0] == "line" &&
           std::none_of(arguments.begin(), arguments.end(),
                        [](std::string_view word) { return word == "--help" || word == "-h"; });
}

std::variant<LineCommand, ArgumentError> ParseLineArguments(const std::vector<std::string_view>& arguments)
{
    // The profilesFile member stays empty here, as no option sets it.
    LineCommand command;
    bool haveFile = false;
    // The helpers below share `next` with this loop: an option that takes a value moves it past
    // that value, so the value is never read as an option or as the line file.
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view word = arguments[next++];
        auto fileAfter = [&](std::optional<std::string>& target) -> std::optional<ArgumentError> {
            // A filled target is how a repeated option shows. The flags without a value have no
            // such check, so giving --csv twice is the same as giving it once.
            if (target)
                return ArgumentError{std::string(word) + " given twice"};
            if (next == arguments.size())
                return ArgumentError{std::string(word) + " needs a file name"};
            target = std::string(arguments[next++]);
            return std::nullopt;
        };
        auto chartAfter = [&](std::optional<ChartRequest>& target) -> std::optional<ArgumentError> {
            // The path goes through a temporary so that fileAfter can make both of its checks, and
            // `target` is set only once the format is known too.
            std::optional<std::string> path = target ? std::optional(target->path) : std::nullopt;
            if (std::optional<ArgumentError> error = fileAfter(path))
                return error;
            const auto format = ChartFormatOf(*path);
            if (!format)
                return ArgumentError{*path + ": unknown chart format (the file name must end in .png, .svg or .pdf)"};
            target = ChartRequest{*path, *format};
            return std::nullopt;
        };
        auto heightAfter = [&]() -> std::optional<ArgumentError> {
            if (command.height)
                return ArgumentError{"--height given twice"};
            if (next == arguments.size())
                return ArgumentError{"--height needs a number (m)"};
            const std::string_view value = arguments[next++];
            // The text must pass FieldReadsWhole before it is parsed; a failure of either step
            // gives the same message. The range of the height is not checked here but by
            // CheckLine, once the line is known.
            const std::optional<double> height =
                platform::FieldReadsWhole(value) ? platform::ParseDouble(value) : std::nullopt;
            if (!height)
                return ArgumentError{std::string("--height needs a number (m): \"").append(value).append("\" is none")};
            command.height = *height;
            return std::nullopt;
        };
        std::optional<ArgumentError> error;
        if (word == "--csv") {
            command.csv = true;
        } else if (word == "--phasings") {
            command.phasings = true;
        } else if (word == "--save") {
            error = fileAfter(command.saveFile);
        } else if (word == "--chart") {
            error = chartAfter(command.chart);
        } else if (word == "--magnetic-chart") {
            error = chartAfter(command.magneticChart);
        } else if (word == "--height") {
            error = heightAfter();
        } else if (word == "--clearance") {
            command.clearance = true;
        } else if (word == "--surface") {
            command.surface = true;
        } else if (word == "--map") {
            error = chartAfter(command.map);
        } else if (word == "--map-csv") {
            error = fileAfter(command.mapCsvFile);
        } else if (word == "--measured") {
            // Must come after the known options, since it takes every remaining word that starts
            // with two dashes. A word with a single dash counts as a file name.
            error = fileAfter(command.measuredFile);
        } else if (word.starts_with("--")) {
            error = ArgumentError{std::string("unknown option for a line: ").append(word)};
        } else if (haveFile) {
            error = ArgumentError{"one line file at a time: \"" + std::string(word) + "\" is a second"};
        } else {
            command.file = std::string(word);
            haveFile = true;
        }
        if (error)
            return *error;
    }
    // Checked after the loop because options may stand before the file.
    if (!haveFile)
        return ArgumentError{"trasol-cli line needs a line file: trasol-cli line FILE"};
    // Each of these prints on standard output in place of the report.
    std::vector<const char*> printed;
    for (const auto& [given, option] : {std::pair{command.csv, "--csv"}, std::pair{command.clearance, "--clearance"},
                                        std::pair{command.surface, "--surface"}})
        if (given)
            printed.push_back(option);
    // With all three given, the message names the first two in the order of the list above, --csv
    // and --clearance, whatever order they were typed in.
    if (printed.size() > 1)
        return ArgumentError{std::string(printed[0]).append(" and ").append(printed[1]).append(
            " both print to standard output: one at a time")};
    return command;
}

}  // namespace cli
