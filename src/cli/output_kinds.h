#pragma once

// The files trasol-cli writes besides what it prints, one row each: the single command's option that
// names the file, the batch column that does, what the file holds, and where a command keeps its name.
// The parser, the batch's columns and template, --help and the writing all read this one table.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/exercise_table.h"

namespace cli {

// What a batch column holds: the exercise or "line", an input or the variant (NAME=VALUE), the line file of
// an own line, the name of a file, or nothing the batch reads (a student's name, a note).
enum class ColumnKind { Task, Assignment, LineFile, Save, Chart, StatesChart, MagneticChart, Profiles, Map, MapCsv, Ignored };

struct OutputKind {
    ColumnKind kind = ColumnKind::Save;
    std::string_view column;   // the batch column naming the file
    std::string_view option;   // the option naming it; empty: none (--csv prints the profiles instead)
    std::string help;          // what the file holds, for --help
    std::string_view example;  // the file of the batch template's example row; empty: none
    // Where a command keeps the file's name: a text file, or a chart with the format its name asks for.
    std::optional<std::string> Command::*textFile = nullptr;
    std::optional<ChartRequest> Command::*chartFile = nullptr;
    // What the file holds: a text of the run, or one of its charts; neither for the chart of B and the
    // field map, which only an own line's run holds (WriteLineFiles writes them).
    std::string (*text)(const Computation& run) = nullptr;
    CWykres Computation::*chart = nullptr;

    // Exercise 6's operating-states chart, which the others do not have.
    bool IsStatesChart() const { return kind == ColumnKind::StatesChart; }
    // An own line's chart of B or field map, which the exercises do not have.
    bool IsLineOnly() const
    {
        return kind == ColumnKind::MagneticChart || kind == ColumnKind::Map || kind == ColumnKind::MapCsv;
    }
    // The file the command names, if any.
    const std::string* RequestedPath(const Command& command) const;
};

// The saved report, the chart, the operating-states chart, an own line's chart of B, the profiles and an
// own line's field map, drawn and as CSV, in the order of the batch template's columns.
std::span<const OutputKind> OutputKinds();
// The file the single command's option or the batch column names; nothing for any other word.
const OutputKind* OutputOfOption(std::string_view option);
const OutputKind* OutputOfColumn(std::string_view column);

// The batch columns naming files, in words: "save, chart, states-chart, magnetic-chart, csv, map and
// map-csv".
std::string OutputColumnList();

}  // namespace cli
