#include "cli/command_files.h"

#include "cli/output_file.h"
#include "cli/profiles_csv.h"
#include "engine/format.h"

namespace cli {

std::string NoReportNote(const Command& command)
{
    const Exercise& exercise = *command.exercise;
    return engine::Format("no report: exercise %d has no variant %d (only %s)", exercise.number, command.variant,
                          VariantChoice(exercise).c_str());
}

std::vector<OutputFile> MakeCommandFiles(const Command& command, Computation& run, ChartExport& charts)
{
    std::vector<OutputFile> files;
    if (command.saveFile)
        files.push_back({*command.saveFile, ReadyBytes(run.result.report.value_or(""))});
    if (command.profilesFile)
        files.push_back({*command.profilesFile, ReadyBytes(ProfilesCsv(run.result.cases))});
    if (command.chart)
        files.push_back({command.chart->path, charts.FileBytes(run.chart, command.chart->format)});
    if (command.statesChart)
        files.push_back({command.statesChart->path, charts.FileBytes(run.statesChart, command.statesChart->format)});
    return files;
}

bool WriteCommandFiles(std::vector<OutputFile>& files, const Complaint& complain)
{
    bool written = true;
    for (OutputFile& file : files) {
        const std::optional<std::string> bytes = file.bytes.get();
        std::optional<std::string> failure = bytes ? WriteOutputFile(file.path, *bytes) : "the chart could not be drawn";
        if (failure)
            complain(file.path + ": " + *failure);
        written &= !failure;
    }
    return written;
}

}  // namespace cli
