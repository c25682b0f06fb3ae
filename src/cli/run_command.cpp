#include "cli/run_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/chart_file.h"
#include "cli/help_text.h"
#include "cli/offscreen_gui.h"
#include "cli/output_file.h"
#include "cli/profiles_csv.h"
#include "cli/report_text.h"
#include "engine/format.h"

namespace cli {
namespace {

void Complain(const std::string& message)
{
    std::fprintf(stderr, "trasol-cli: %s\n", message.c_str());
}

// Writes `text` to standard output at once; a full disk or a closed file is a failed run.
bool Printed(const std::string& text)
{
    errno = 0;
    const bool printed = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (!printed)
        Complain(std::string("standard output: ") + (errno != 0 ? std::strerror(errno) : "write error"));
    return printed;
}

bool Write(const std::string& path, std::string_view bytes)
{
    const std::optional<std::string> failure = WriteOutputFile(path, bytes);
    if (failure)
        Complain(path + ": " + *failure);
    return !failure;
}

bool WriteChart(const ChartRequest& request, CWykres& chart)
{
    const std::optional<std::string> bytes = ChartFileBytes(chart, request.format);
    if (!bytes) {
        Complain(request.path + ": the chart could not be drawn");
        return false;
    }
    return Write(request.path, *bytes);
}

}  // namespace

int RunCommand(const Command& command)
{
    if (command.help)
        return Printed(HelpText()) ? ExitDone : ExitOutputFailed;

    const Exercise& exercise = *command.exercise;
    Computation run = exercise.run(command.values, command.variant);
    const std::optional<std::string>& report = run.result.report;

    if (!report && (!command.csv || command.saveFile)) {
        Complain(engine::Format("no report: exercise %d has no variant %d (only %s)", exercise.number,
                                command.variant, VariantChoice(exercise).c_str()));
    }
    bool written = Printed(command.csv ? ProfilesCsv(run.result.cases) : TerminalReport(report.value_or("")));
    if (command.saveFile)
        written &= Write(*command.saveFile, report.value_or(""));
    if (command.chart || command.statesChart) {
        const OffscreenGui gui;
        if (command.chart)
            written &= WriteChart(*command.chart, run.chart);
        if (command.statesChart)
            written &= WriteChart(*command.statesChart, run.statesChart);
    }
    return written ? ExitDone : ExitOutputFailed;
}

}  // namespace cli
