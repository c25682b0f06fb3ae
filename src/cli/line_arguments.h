#pragma once

// The command line of an own line, read without running anything:
//   trasol-cli line FILE [--csv | --surface | --clearance] [--save FILE] [--chart FILE]
//                  [--magnetic-chart FILE] [--map FILE] [--map-csv FILE] [--phasings] [--height H]
//                  [--measured FILE]
// Options may stand before or after FILE.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"

namespace cli {

struct LineCommand {
    std::string file;
    bool csv = false;       // the profiles on standard output instead of the report
    bool phasings = false;  // every phase order compared: in the report, and best and worst on the chart
    std::optional<std::string> saveFile;
    std::optional<std::string> profilesFile;  // a batch row's profiles, as --csv prints them
    std::optional<ChartRequest> chart;
    std::optional<ChartRequest> magneticChart;  // of B, for a line with currents
    bool clearance = false;  // each limit's distances and lift as CSV on standard output instead of the report
    std::optional<double> height = std::nullopt;  // m: computed at this height instead of the file's, for this run only
    bool surface = false;  // the phase wires' surface field on standard output instead of the report
    std::optional<ChartRequest> map;            // the field over the cross-section drawn
    std::optional<std::string> mapCsvFile;      // the field over the cross-section as CSV
    std::optional<std::string> measuredFile = std::nullopt;  // points measured under the line, instead of the file's own
};

// Whether the command line is an own line's: the word "line" first, and no --help or -h, which shows the
// usage whatever else stands there.
bool IsLineCommand(const std::vector<std::string_view>& arguments);

// `arguments` are the words after "line".
std::variant<LineCommand, ArgumentError> ParseLineArguments(const std::vector<std::string_view>& arguments);

}  // namespace cli
