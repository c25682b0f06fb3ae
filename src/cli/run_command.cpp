/*
 * Carries out one parsed command and turns its success or failure into the exit status. RunCommand
 * takes the first that applies of help, batch and template, and otherwise computes a single
 * exercise, prints its result and then writes its files. Text for standard output goes through
 * Printed, so a failed write there shows in the status.
 */
#include "cli/run_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/batch_run.h"
#include "cli/batch_table.h"
#include "cli/command_files.h"
#include "cli/complaint.h"
#include "cli/help_text.h"
#include "cli/output_file.h"
#include "cli/profiles_csv.h"
#include "cli/report_text.h"
#include "cli/workbook_format.h"
#include "cli/workbooks.h"

namespace cli {

bool Printed(const std::string& text)
{
    errno = 0;
    // The flush is part of the check: fwrite may only fill the buffer, and a full disk then shows
    // up when the buffer is written out.
    const bool printed = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (!printed)
        Complain(std::string("standard output: ") + (errno != 0 ? std::strerror(errno) : "write error"));
    return printed;
}

namespace {

// Prints the batch template the command asks for, or writes it to the workbook it names, the format from
// the extension; the sheet is named after the exercise, or "Linie" for own lines.
int WriteBatchTemplate(const Command& command)
{
    // Null means the template for own lines, which have no exercise.
    const Exercise* exercise = command.batchTemplate;
    const sheets::WorkbookRows rows = exercise ? BatchTemplateRows(*exercise) : LineBatchTemplateRows();
    if (!command.batchTemplateFile)
        return Printed(BatchTemplateText(rows)) ? ExitDone : ExitOutputFailed;
    const std::string& path = *command.batchTemplateFile;
    const std::string sheet = exercise ? "Zadanie " + std::to_string(exercise->number) : "Linie";
    Workbooks workbooks;
    // Asked first because WorkbookBytes itself returns nothing without saying why.
    std::optional<std::string> failure = workbooks.Unavailable();
    if (failure) {
        failure = "no workbook can be written: " + *failure;
    } else {
        // The path must already end in .xlsx or .ods here, as the format is dereferenced without a
        // check.
        const std::optional<std::string> bytes = workbooks.WorkbookBytes(*WorkbookFormatOf(path), sheet, rows);
        failure = bytes ? WriteOutputFile(path, *bytes) : "the workbook could not be made";
    }
    if (failure)
        Complain(path + ": " + *failure);
    return failure ? ExitOutputFailed : ExitDone;
}

}  // namespace

int RunCommand(const Command& command)
{
    if (command.help)
        return Printed(HelpText()) ? ExitDone : ExitOutputFailed;
    if (command.batchFile)
        return RunBatch(*command.batchFile);
    if (command.batchTemplate || command.lineBatchTemplate)
        return WriteBatchTemplate(command);

    // Only reached when no other kind of work was asked for, so the command must name an exercise.
    Computation run = Compute(*command.exercise, command.values, command.variant);
    const std::optional<std::string>& report = run.result.report;
    // With --csv the report is not printed, so its absence matters only if it was also to be
    // saved.
    if (!report && (!command.csv || command.saveFile))
        Complain(NoReportNote(command));
    bool written = Printed(command.csv ? ProfilesCsv(run.result.cases) : TerminalReport(report.value_or("")));
    ChartExport charts(Complain);
    // Deferred tasks start no thread; they run when their result is asked for.
    std::vector<FileWrite> writes = WriteCommandFiles(command, run, charts, std::launch::deferred);
    // Unlike &&, &= still evaluates the right side, so the files are reported even after standard
    // output has failed.
    written &= ReportWrites(writes, Complain);
    return written ? ExitDone : ExitOutputFailed;
}

}  // namespace cli
