/*
 * Turns the files a command names into pending writes and later collects their outcome.
 * WriteCommandFiles makes the texts and has the charts drawn on the calling thread, then hands
 * each task only a path and its bytes. ReportWrites must follow: under std::launch::deferred
 * nothing is written until it asks for the results.
 */
#include "cli/command_files.h"

#include "cli/output_file.h"
#include "cli/output_kinds.h"
#include "engine/format.h"

namespace cli {

FileWrite StartFileWrite(const std::string& path, PendingBytes bytes, std::launch policy)
{
    // The path is copied and the bytes are moved in, as the task may outlive the caller's
    // variables; `mutable` lets it call get on its own bytes.
    return {path, std::async(policy, [path, bytes = std::move(bytes)]() mutable -> std::optional<std::string> {
                const std::optional<std::string> made = bytes.get();
                if (!made)
                    return "the chart could not be drawn";
                return WriteOutputFile(path, *made);
            })};
}

std::string NoReportNote(const Command& command)
{
    // Needs a command with an exercise, not one with a line file.
    const Exercise& exercise = *command.exercise;
    return engine::Format("no report: exercise %d has no variant %d (only %s)", exercise.number, command.variant,
                          VariantChoice(exercise).c_str());
}

std::vector<FileWrite> WriteCommandFiles(const Command& command, Computation& run, ChartExport& charts,
                                         std::launch policy)
{
    std::vector<FileWrite> writes;
    for (const OutputKind& output : OutputKinds()) {
        const std::string* path = output.RequestedPath(command);
        if (!path)
            continue;
        PendingBytes bytes = output.text ? ReadyBytes(output.text(run))
                                         : charts.FileBytes(run.*output.chart, (command.*output.chartFile)->format);
        writes.push_back(StartFileWrite(*path, std::move(bytes), policy));
    }
    return writes;
}

bool ReportWrites(std::vector<FileWrite>& writes, const Complaint& complain)
{
    bool written = true;
    for (FileWrite& write : writes) {
        // A future gives its result once, so a list of writes can be reported only once.
        if (const std::optional<std::string> failure = write.failure.get()) {
            complain(write.path + ": " + *failure);
            written = false;
        }
    }
    return written;
}

}  // namespace cli
