#include "cli/command_files.h"

#include <optional>

#include "cli/output_file.h"
#include "cli/profiles_csv.h"
#include "engine/format.h"

namespace cli {
namespace {

bool Write(const std::string& path, std::string_view bytes, const Complaint& complain)
{
    const std::optional<std::string> failure = WriteOutputFile(path, bytes);
    if (failure)
        complain(path + ": " + *failure);
    return !failure;
}

bool WriteChart(const ChartRequest& request, CWykres& chart, ChartExport& charts, const Complaint& complain)
{
    const std::optional<std::string> bytes = charts.FileBytes(chart, request.format);
    if (!bytes) {
        complain(request.path + ": the chart could not be drawn");
        return false;
    }
    return Write(request.path, *bytes, complain);
}

}  // namespace

std::string NoReportNote(const Command& command)
{
    const Exercise& exercise = *command.exercise;
    return engine::Format("no report: exercise %d has no variant %d (only %s)", exercise.number, command.variant,
                          VariantChoice(exercise).c_str());
}

bool WriteCommandFiles(const Command& command, Computation& run, ChartExport& charts, const Complaint& complain)
{
    bool written = true;
    if (command.saveFile)
        written &= Write(*command.saveFile, run.result.report.value_or(""), complain);
    if (command.profilesFile)
        written &= Write(*command.profilesFile, ProfilesCsv(run.result.cases), complain);
    if (command.chart)
        written &= WriteChart(*command.chart, run.chart, charts, complain);
    if (command.statesChart)
        written &= WriteChart(*command.statesChart, run.statesChart, charts, complain);
    return written;
}

}  // namespace cli
