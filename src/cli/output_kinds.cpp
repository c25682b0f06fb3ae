/*
 * Holds the table that ties each output file to its option, its batch column and the Command
 * member that stores its path. The table is built on first use and then only read, so lookups by
 * option or column return pointers into it, and RequestedPath follows a row's member pointer into
 * a given command. Lookups are linear scans that return the first match, so options and columns
 * must be unique.
 */
#include "cli/output_kinds.h"

#include "cli/profiles_csv.h"
#include "engine/format.h"

namespace cli {
namespace {

std::string SavedReport(const Computation& run)
{
    // A run without a report gives an empty text here, not an error.
    return run.result.report.value_or("");
}

std::string Profiles(const Computation& run)
{
    return ProfilesCsv(run.result.cases);
}

std::vector<OutputKind> MakeKinds()
{
    // Taken from the chart's own constants so that the help text follows when the nominal size
    // changes.
    const std::string chartSize = engine::Format("%d x %d pixels", CWykres::NominalClientWidth,
                                                 CWykres::NominalClientHeight);
    // Each row sets exactly one of textFile and chartFile, which RequestedPath depends on. The
    // order of the rows is also the order in which OutputColumnList names the columns.
    return {
        {.kind = ColumnKind::Save,
         .column = "save",
         .option = "--save",
         .help = "write the report as the results dialog's \"Zapisz\" does (Windows-1250, CR LF)",
         .example = "student01.txt",
         .textFile = &Command::saveFile,
         .text = SavedReport},
        {.kind = ColumnKind::Chart,
         .column = "chart",
         .option = "--chart",
         .help = "draw the exercise's chart with all curves: FILE.png or FILE.svg of " + chartSize +
                 ", the size the chart is laid out for, FILE.pdf as \"Drukuj\" prints it (A4)",
         .example = "student01.png",
         .chartFile = &Command::chart,
         .chart = &Computation::chart},
        {.kind = ColumnKind::StatesChart,
         .column = "states-chart",
         .option = "--states-chart",
         .help = "exercise 6: the operating-states chart of the chosen variant, likewise",
         .example = "student01-states.png",
         .chartFile = &Command::statesChart,
         .chart = &Computation::statesChart},
        {.kind = ColumnKind::MagneticChart,
         .column = "magnetic-chart",
         .option = "--magnetic-chart",
         .help = "an own line whose circuits carry currents: the chart of |B| with the magnetic limits, likewise",
         .example = "",
         .chartFile = &Command::magneticChart},
        {.kind = ColumnKind::Profiles,
         .column = "csv",
         .option = "",
         .help = "the profiles as --csv prints them",
         .example = "",
         .textFile = &Command::profilesFile,
         .text = Profiles},
        {.kind = ColumnKind::Map,
         .column = "map",
         .option = "--map",
         .help = "an own line: |E| (and |B| with currents) over the cross-section as a colour map on a logarithmic "
                 "scale with the limits' isolines, the wires, the ground and the computation height, likewise",
         .example = "",
         .chartFile = &Command::map},
        {.kind = ColumnKind::MapCsv,
         .column = "map-csv",
         .option = "--map-csv",
         .help = "an own line: |E| (and B with currents) over the cross-section as CSV, x, y and the field at "
                 "each of the map's 200 x 100 points, row by row from the ground",
         .example = "",
         .textFile = &Command::mapCsvFile},
    };
}

}  // namespace

const std::string* OutputKind::RequestedPath(const Command& command) const
{
    // A row without textFile has chartFile, so the last line can use it unchecked. The pointer
    // returned points into the command and is valid only while that command lives and keeps its
    // value.
    if (textFile)
        return (command.*textFile) ? &*(command.*textFile) : nullptr;
    return (command.*chartFile) ? &(command.*chartFile)->path : nullptr;
}

std::span<const OutputKind> OutputKinds()
{
    // Initialised once, even if several threads make the first call together. The spans and row
    // pointers handed out stay valid because the vector is never changed afterwards.
    static const std::vector<OutputKind> kinds = MakeKinds();
    return kinds;
}

const OutputKind* OutputOfOption(std::string_view option)
{
    for (const OutputKind& output : OutputKinds()) {
        // The profiles row has no option of its own; without the first test an empty word would
        // match it.
        if (!output.option.empty() && output.option == option)
            return &output;
    }
    return nullptr;
}

const OutputKind* OutputOfColumn(std::string_view column)
{
    for (const OutputKind& output : OutputKinds()) {
        if (output.column == column)
            return &output;
    }
    return nullptr;
}

std::string OutputColumnList()
{
    std::string list;
    const std::span<const OutputKind> kinds = OutputKinds();
    // With seven rows, index 0 gets no separator, 1 to 5 get a comma and 6 gets " and ". Testing
    // index 0 first keeps a list of one free of " and ".
    for (std::size_t i = 0; i < kinds.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ").append(kinds[i].column);
    return list;
}

}  // namespace cli
