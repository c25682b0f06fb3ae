/*
 * Runs an own line from its file to its outputs. RunLine reads and checks the line, solves it once
 * and fills a LineRun with the report and whatever else the command asks for; WriteLineFiles then
 * turns that run into file writes, and RunLineCommand adds the printing and the exit status.
 * RunLine and WriteLineFiles must get the same command, because the optional parts of a LineRun
 * are filled only when it names them.
 */
#include "cli/line_run.h"

#include <variant>

#include "cli/chart_export.h"
#include "cli/complaint.h"
#include "cli/line_measurements.h"
#include "cli/report_text.h"
#include "cli/run_command.h"
#include "engine/format.h"
#include "line/field_map_csv.h"
#include "line/field_map_drawing.h"
#include "line/line_check.h"
#include "line/line_file.h"
#include "line/line_results.h"
#include "line/surface_report.h"

namespace cli {

// The optional columns depend on the same two conditions in the header and in the rows, and must
// keep the same order in both. A line with currents and a span of heights gets all nine:
// x,Ex,Ey,E,E_height,Bx,By,B,B_height.
std::string LineProfilesCsv(const line::LineCase& computed, bool heightSpan)
{
    const engine::FieldProfile& profile = computed.profile;
    const engine::MagneticProfile* magnetic = computed.magnetic ? &computed.magnetic->profile : nullptr;
    std::string csv = std::string("x,Ex,Ey,E")
                          .append(heightSpan ? ",E_height" : "")
                          .append(magnetic ? ",Bx,By,B" : "")
                          .append(magnetic && heightSpan ? ",B_height" : "")
                          .append("\n");
    for (std::size_t k = 0; k < profile.x.size(); ++k) {
        // Seventeen significant digits let a reader recover exactly the same double, at the price
        // of 0.1 appearing as 0.10000000000000001.
        csv += engine::Format("%.17g,%.17g,%.17g,%.17g", profile.x[k], profile.Ex[k], profile.Ey[k], computed.E[k]);
        if (heightSpan)
            csv += engine::Format(",%.17g", computed.heightOfE[k]);
        if (magnetic)
            csv += engine::Format(",%.17g,%.17g,%.17g", magnetic->Bx[k], magnetic->By[k], magnetic->B[k]);
        if (magnetic && heightSpan)
            csv += engine::Format(",%.17g", computed.magnetic->heightOfB[k]);
        csv += "\n";
    }
    return csv;
}

// Reads the file and hands the line to the overload below, which also serves a caller that already
// holds one.
std::variant<LineRun, std::vector<std::string>> RunLine(const LineCommand& command)
{
    line::LineFileResult read = line::ReadLineFile(command.file);
    if (auto* reasons = std::get_if<std::vector<std::string>>(&read))
        return std::move(*reasons);
    return RunLine(command, std::get<line::Line>(read));
}

namespace {

// The line at the command's height (a span of heights the file gives left out), or the reasons that height
// cannot be computed at, as the file's own would be refused.
std::variant<line::Line, std::vector<std::string>> AtCommandHeight(const LineCommand& command, line::Line line)
{
    // `line` is a copy, so the height set below never reaches the caller's line.
    if (!command.height)
        return line;
    line.height = *command.height;
    line.heights.clear();  // one height for the run, also in place of a span
    std::vector<std::string> reasons;
    // The whole line is checked again with the new height in place. For --height 50 on a.trasol
    // each reason starts "a.trasol: --height 50: ", followed by the field's name where it has one.
    for (const line::LineProblem& problem : line::CheckLine(line)) {
        const std::string field = line::FieldName(problem.field);
        reasons.push_back(std::string(command.file).append(": --height ").append(engine::Format("%g", line.height))
                              .append(": ").append(field.empty() ? "" : field + ": ").append(problem.reason));
    }
    if (!reasons.empty())
        return reasons;
    return line;
}

}  // namespace

std::variant<LineRun, std::vector<std::string>> RunLine(const LineCommand& command, const line::Line& fileLine)
{
    // Every refusal comes before the solver is built, so a refused command costs no computation.
    // `raised` owns the line that the reference below uses and has to stay in scope with it.
    std::variant<line::Line, std::vector<std::string>> raised = AtCommandHeight(command, fileLine);
    if (auto* reasons = std::get_if<std::vector<std::string>>(&raised))
        return std::move(*reasons);
    const line::Line& line = std::get<line::Line>(raised);
    if (command.magneticChart && !line::HasCurrents(line))
        return std::vector<std::string>{command.file + ": no circuit carries a current, so there is no chart of B (" +
                                        command.magneticChart->path + ")"};
    auto measured = MeasuredPointsOf(command, line);
    if (auto* reasons = std::get_if<std::vector<std::string>>(&measured))
        return std::move(*reasons);
    const line::LineSolver solver(line);
    line::LineResults results = line::ComputeResults(solver, command.phasings);
    // Has to be set before ResultsReport and the chart set-ups below, which receive `results` with
    // the comparison in it.
    results.measured =
        line::CompareMeasurements(solver, results.given, std::get<std::vector<engine::MeasuredPoint>>(measured));
    // The values are matched to the members by position: six empty ones stand between the report
    // and the flag for a span. That flag is taken from the raised line, so --height also removes
    // the columns of heights from the profiles.
    LineRun run{results.given, line::ResultsReport(line, results), {}, {}, {}, {}, {}, {}, !line.heights.empty()};
    if (command.chart)
        line::SetUpResultsChart(run.chart, line, results);
    if (command.magneticChart)
        line::SetUpResultsMagneticChart(run.magneticChart, line, results);
    if (command.clearance)
        run.clearances = line::ComputeClearances(solver, run.given);
    if (command.surface)
        run.surface = line::ComputeSurfaceField(line, solver.wires(), results.given);
    // The map is computed once for both the drawing and the CSV. WriteLineFiles dereferences it
    // without a check, relying on this condition.
    if (command.map || command.mapCsvFile)
        run.map = line::ComputeFieldMap(solver, run.given);
    if (command.map)
        run.mapPanels = line::MapPanels(*run.map, line, solver.wires());
    return run;
}

// The order of the pushes is the order in which ReportWrites waits and complains. The result must
// be passed on to it: with std::launch::deferred, a future that is dropped unasked never writes
// its file.
std::vector<FileWrite> WriteLineFiles(const LineCommand& command, LineRun& run, ChartExport& charts,
                                      std::launch policy)
{
    std::vector<FileWrite> writes;
    if (command.saveFile)
        writes.push_back(StartFileWrite(*command.saveFile, ReadyBytes(run.report), policy));
    if (command.chart) {
        PendingBytes chart = charts.FileBytes(run.chart, command.chart->format);
        writes.push_back(StartFileWrite(command.chart->path, std::move(chart), policy));
    }
    if (command.magneticChart) {
        PendingBytes chart = charts.FileBytes(run.magneticChart, command.magneticChart->format);
        writes.push_back(StartFileWrite(command.magneticChart->path, std::move(chart), policy));
    }
    if (command.profilesFile)
        writes.push_back(
            StartFileWrite(*command.profilesFile, ReadyBytes(LineProfilesCsv(run.given, run.heightSpan)), policy));
    if (command.map) {
        PendingBytes map = charts.PictureBytes(
            [&run](platform::Device& device, int width, int height) {
                line::DrawFieldMap(device, run.mapPanels, width, height);
            },
            command.map->format);
        writes.push_back(StartFileWrite(command.map->path, std::move(map), policy));
    }
    if (command.mapCsvFile)
        writes.push_back(StartFileWrite(*command.mapCsvFile, ReadyBytes(line::FieldMapCsv(*run.map)), policy));
    return writes;
}

int RunLineCommand(const LineCommand& command)
{
    auto computed = RunLine(command);
    if (const auto* reasons = std::get_if<std::vector<std::string>>(&computed)) {
        for (const std::string& reason : *reasons)
            Complain(reason);
        return ExitWrongArguments;
    }
    LineRun& run = std::get<LineRun>(computed);
    // At most one of the three flags is set after parsing, so the order of the tests decides
    // nothing. TerminalReport applies to standard output alone; --save gets run.report as it is.
    bool written = Printed(command.csv         ? LineProfilesCsv(run.given, run.heightSpan)
                           : command.clearance ? line::ClearanceCsv(run.clearances)
                           : command.surface   ? line::SurfaceFieldCsv(run.surface)
                                               : TerminalReport(run.report));
    // Declared before `writes` and therefore destroyed after them, as is `run`, so both outlast
    // any write still holding on to them.
    ChartExport charts(Complain);
    std::vector<FileWrite> writes = WriteLineFiles(command, run, charts, std::launch::deferred);
    // Files are written even when printing failed; either failure alone is enough for
    // ExitOutputFailed.
    written &= ReportWrites(writes, Complain);
    return written ? ExitDone : ExitOutputFailed;
}

}  // namespace cli
