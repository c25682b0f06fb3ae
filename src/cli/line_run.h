#pragma once

// trasol-cli line: an own line from its line file, with the same output rules as the exercises.

#include <future>
#include <string>
#include <variant>
#include <vector>

#include "chart/wykres.h"
#include "cli/chart_export.h"
#include "cli/command_files.h"
#include "cli/line_arguments.h"
#include "line/field_map.h"
#include "line/field_map_drawing.h"
#include "line/line_clearance.h"
#include "line/line_computation.h"
#include "line/surface_field.h"

namespace cli {

// An own line read from its file and computed as the command asks: the line as given, its report (with
// the phasings compared when asked), and its charts set up when the command names them.
struct LineRun {
    line::LineCase given;
    std::string report;
    CWykres chart;
    CWykres magneticChart;
    std::vector<line::Clearance> clearances;  // when the command asks for them
    line::SurfaceField surface;  // when the command asks for it
    std::optional<line::FieldMap> map;     // when the command writes it
    std::vector<line::MapPanel> mapPanels;  // when the command draws it
    bool heightSpan = false;  // whether each point's field is the largest over a span of heights
};

// The run of the command's line file, or the reasons the file is refused, one line each.
std::variant<LineRun, std::vector<std::string>> RunLine(const LineCommand& command);

// The run of a line read, or why the command cannot be run on it: a chart of B asked of a line without
// currents.
std::variant<LineRun, std::vector<std::string>> RunLine(const LineCommand& command, const line::Line& line);

// Writes the files the command names, as WriteCommandFiles writes an exercise's: the saved report, the
// profiles, the charts, the field map. The chart is drawn before this returns.
std::vector<FileWrite> WriteLineFiles(const LineCommand& command, LineRun& run, ChartExport& charts,
                                      std::launch policy);

// Exit status as for the exercises; a refused line file is a wrong command line (2), its reasons on
// standard error, one line each.
int RunLineCommand(const LineCommand& command);

// The profiles of a line as CSV with LF line ends: the header "x,Ex,Ey,E" and one row per calculation
// point, every number "%.17g" as the exercises' --csv prints them; a line with currents adds the columns
// Bx, By and B (µT). With `heightSpan`, the height each point's |E| is from follows E (E_height) and the
// height of its B follows B (B_height), in m.
std::string LineProfilesCsv(const line::LineCase& computed, bool heightSpan = false);

}  // namespace cli
