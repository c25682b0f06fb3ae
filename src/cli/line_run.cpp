#include "cli/line_run.h"

#include <cstdio>
#include <optional>
#include <variant>

#include "cli/chart_export.h"
#include "cli/complaint.h"
#include "cli/output_file.h"
#include "cli/report_text.h"
#include "cli/run_command.h"
#include "engine/format.h"
#include "line/line_chart.h"
#include "line/line_file.h"
#include "line/line_phasings.h"
#include "line/line_report.h"

namespace cli {
namespace {

bool Printed(const std::string& text)
{
    const bool printed = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (!printed)
        Complain("standard output: write error");
    return printed;
}

bool Written(const std::string& path, const std::optional<std::string>& bytes)
{
    const std::optional<std::string> failure =
        bytes ? WriteOutputFile(path, *bytes) : std::optional<std::string>("the chart could not be drawn");
    if (failure)
        Complain(path + ": " + *failure);
    return !failure;
}

}  // namespace

std::string LineProfilesCsv(const line::LineCase& computed)
{
    std::string csv = "x,Ex,Ey,E\n";
    const engine::FieldProfile& profile = computed.profile;
    for (std::size_t k = 0; k < profile.x.size(); ++k)
        csv += engine::Format("%.17g,%.17g,%.17g,%.17g\n", profile.x[k], profile.Ex[k], profile.Ey[k], computed.E[k]);
    return csv;
}

int RunLineCommand(const LineCommand& command)
{
    const line::LineFileResult read = line::ReadLineFile(command.file);
    if (const auto* reasons = std::get_if<std::vector<std::string>>(&read)) {
        for (const std::string& reason : *reasons)
            Complain(reason);
        return ExitWrongArguments;
    }
    const line::Line& line = std::get<line::Line>(read);
    const line::LineSolver solver(line);
    const line::LineCase given = solver.Solve(line::GivenPhasing(line));
    std::optional<line::PhasingComparison> comparison;
    if (command.phasings)
        comparison = line::ComparePhasings(solver);

    const std::string report = line::LineReport(line, given, comparison ? &*comparison : nullptr);
    bool written = Printed(command.csv ? LineProfilesCsv(given) : TerminalReport(report));
    if (command.saveFile)
        written &= Written(*command.saveFile, report);
    if (command.chart) {
        CWykres chart;
        if (comparison) {
            const line::LineCase best = solver.Solve(comparison->ranked.front().phasing);
            const line::LineCase worst = solver.Solve(comparison->ranked.back().phasing);
            line::SetUpLineChart(chart, line, given, &best, &worst);
        } else {
            line::SetUpLineChart(chart, line, given);
        }
        ChartExport charts(Complain);
        written &= Written(command.chart->path, charts.FileBytes(chart, command.chart->format).get());
    }
    return written ? ExitDone : ExitOutputFailed;
}

}  // namespace cli
