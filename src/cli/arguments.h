#pragma once

// The command line, read into what to compute and where to put it, without running anything:
//   trasol-cli TASK NAME=VALUE... [variant=V] [--csv] [--save FILE] [--chart FILE] [--states-chart FILE]
//   trasol-cli --batch FILE
//   trasol-cli --batch-template TASK|line [FILE.xlsx|FILE.ods]
//   trasol-cli --help
// Options may stand anywhere; the first other word is TASK. VALUEs are read by the input dialogs' rules.
// --batch and --batch-template stand alone.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/chart_format.h"
#include "cli/exercise_table.h"

namespace cli {

struct ChartRequest {
    std::string path;
    ChartFormat format = ChartFormat::Png;
};

struct Command {
    bool help = false;  // --help: show the usage and do nothing else
    std::optional<std::string> batchFile;     // --batch: run the rows of this file ("-": standard input)
    const Exercise* batchTemplate = nullptr;  // --batch-template: print this exercise's batch header
    bool lineBatchTemplate = false;           // --batch-template line: a batch of own lines'
    std::optional<std::string> batchTemplateFile;  // or write it to this workbook
    const Exercise* exercise = nullptr;
    std::optional<std::string> lineFile;  // a batch row's own line instead of an exercise: its line file
    std::vector<double> values;  // one per input of the exercise, in the order of its inputs
    int variant = 1;
    bool csv = false;  // the profiles instead of the report on standard output
    std::optional<std::string> saveFile;
    std::optional<std::string> profilesFile;  // a batch row's profiles, as --csv prints them
    std::optional<ChartRequest> chart;
    std::optional<ChartRequest> statesChart;
    std::optional<ChartRequest> magneticChart;  // a batch row's own line: its chart of B
    std::optional<ChartRequest> map;            // a batch row's own line: its field map drawn
    std::optional<std::string> mapCsvFile;      // a batch row's own line: its field map as CSV
};

// What is wrong with the command line, in one line without the program's name.
struct ArgumentError {
    std::string message;
};

std::variant<Command, ArgumentError> ParseArguments(const std::vector<std::string_view>& arguments);

}  // namespace cli
