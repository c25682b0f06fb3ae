#include "cli/batch_run.h"

#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch_table.h"
#include "cli/chart_export.h"
#include "cli/command_files.h"
#include "cli/complaint.h"
#include "cli/file_claims.h"
#include "cli/line_run.h"
#include "cli/non_finite.h"
#include "cli/output_kinds.h"
#include "cli/progress_bar.h"
#include "cli/run_command.h"
#include "cli/workbooks.h"
#include "engine/format.h"
#include "sheets/sheet_table.h"
#include "engine/outside_file.h"

namespace cli {
namespace {

// A message about the row at `line`, counted as the file counts it ("line" in CSV, "row" in a workbook).
std::string At(const std::string& place, int line, const std::string& message)
{
    return place + " " + std::to_string(line) + ": " + message;
}

bool IsStandardInput(const std::string& file)
{
    return file == "-";
}

std::string NameOf(const std::string& file)
{
    return IsStandardInput(file) ? "standard input" : file;
}

// The whole content of `file`, or nothing after saying why it cannot be read. It is read up to the
// larger cap, a workbook's; the table's reader holds a CSV table to its own.
std::optional<std::string> ReadBatchFile(const std::string& file)
{
    constexpr std::size_t SizeLimit = engine::WorkbookSizeLimit;
    engine::OutsideFile read = IsStandardInput(file) ? engine::ReadOutsideStream(STDIN_FILENO, SizeLimit)
                                                     : engine::ReadOutsideFile(file, SizeLimit);
    if (!read.Read()) {
        Complain(NameOf(file) + ": " + read.refusal);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// The files of a command, as the command names them.
std::vector<std::string> OutputPaths(const Command& command)
{
    std::vector<std::string> paths;
    for (const OutputKind& output : OutputKinds()) {
        if (const std::string* path = output.RequestedPath(command))
            paths.push_back(*path);
    }
    return paths;
}

// Makes the folders the command's files go into where they are missing. A folder that cannot be made is
// left to the file's own write to report, in the words of the C library.
void MakeFolders(const Command& command)
{
    for (const std::string& path : OutputPaths(command)) {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::create_directories(folder, ignored);
    }
}

// The warning for a row whose report holds values that are not finite numbers.
std::string NonFiniteWarning(const Command& command)
{
    const std::string inputs = ImpossibleInputs(*command.exercise, command.values);
    return "warning: the report holds values that are not finite numbers, " +
           (inputs.empty() ? std::string("though no radius or height is at or below zero") : "from " + inputs);
}

// Rows whose files are being made and written while the next row is computed: enough to keep both cores
// busy compressing charts and the disk busy with files, few enough that their images take little memory.
constexpr std::size_t RowsInFlight = 8;

class Batch {
public:
    // `file` is the batch file's name, which no row may write to.
    Batch(const std::string& file, std::string place, std::vector<BatchColumn> columns,
          std::span<const sheets::SheetRow> rows)
        : place_(std::move(place)),
          columns_(std::move(columns)),
          rows_(rows),
          folder_(IsStandardInput(file) ? std::filesystem::path() : std::filesystem::path(file).parent_path()),
          progress_(rows.size(), isatty(STDERR_FILENO) == 1),
          charts_([this](const std::string& message) {
              FinishAll();
              progress_.Clear();
              Complain(message);
          })
    {
        if (!IsStandardInput(file))
            claims_.Add(file, {FileClaim::Role::BatchFile, 0});
    }

    struct Outcome {
        std::size_t failed = 0;
        std::size_t nonFinite = 0;  // rows done whose figures hold values that are not finite numbers
    };

    // Runs the rows. Rows finish, and say what went wrong, in their order.
    Outcome Run()
    {
        ClaimLineFiles();
        progress_.Show(0);
        for (const sheets::SheetRow& row : rows_) {
            Start(row.line, Read(row));
            if (pending_.size() > RowsInFlight)
                FinishOldest();
        }
        FinishAll();
        progress_.Clear();
        return outcome_;
    }

private:
    struct PendingRow {
        int line = 0;
        std::vector<FileWrite> writes;
        bool nonFinite = false;
    };

    // The row's command, checked as the single command is.
    std::variant<Command, ArgumentError> Read(const sheets::SheetRow& row) const
    {
        return row.error.empty() ? ReadBatchRow(columns_, row.cells) : ArgumentError{row.error};
    }

    // Claims the line file of every row that reads, before any row runs, so that no row writes over a
    // line file that a row before or after it reads. (A row is read again when it runs: a batch holds
    // far more rows than would be worth keeping their commands for.)
    void ClaimLineFiles()
    {
        for (const sheets::SheetRow& row : rows_) {
            const auto read = Read(row);
            if (const auto* command = std::get_if<Command>(&read); command && command->lineFile)
                claims_.Add(LineFileOf(*command), {FileClaim::Role::LineFile, row.line});
        }
    }

    // A line row's line file, named from the folder of the batch file.
    std::string LineFileOf(const Command& command) const
    {
        return (folder_ / *command.lineFile).string();
    }

    // Computes a row read and starts making its files; a row refused here finishes at once and writes
    // nothing.
    void Start(int line, const std::variant<Command, ArgumentError>& read)
    {
        if (const auto* error = std::get_if<ArgumentError>(&read)) {
            Refuse(line, error->message);
            return;
        }
        const Command& command = std::get<Command>(read);
        if (command.lineFile)
            StartLine(line, command);
        else
            StartExercise(line, command);
    }

    void StartExercise(int line, const Command& command)
    {
        Computation run = Compute(*command.exercise, command.values, command.variant);
        if (!run.result.report) {
            Refuse(line, NoReportNote(command));
            return;
        }
        if (!Claimed(command, line))
            return;
        const bool nonFinite = HoldsNonFiniteValues(run.result);
        if (nonFinite) {
            FinishAll();
            Note(line, NonFiniteWarning(command));
        }
        pending_.push_back({line, WriteCommandFiles(command, run, charts_, std::launch::async), nonFinite});
    }

    // An own line, from its line file named relative to the batch file; a refused file fails the row with
    // the file's reasons.
    void StartLine(int line, const Command& command)
    {
        const LineCommand lineCommand{.file = LineFileOf(command),
                                      .saveFile = command.saveFile,
                                      .profilesFile = command.profilesFile,
                                      .chart = command.chart,
                                      .magneticChart = command.magneticChart,
                                      .map = command.map,
                                      .mapCsvFile = command.mapCsvFile};
        auto computed = RunLine(lineCommand);
        if (const auto* reasons = std::get_if<std::vector<std::string>>(&computed)) {
            FinishAll();
            for (const std::string& reason : *reasons)
                Note(line, reason);
            Finished(false);
            return;
        }
        if (!Claimed(command, line))
            return;
        LineRun& run = std::get<LineRun>(computed);
        pending_.push_back({line, WriteLineFiles(lineCommand, run, charts_, std::launch::async), false});
    }

    // Claims the row's files and makes their folders, or fails the row when one is taken.
    bool Claimed(const Command& command, int line)
    {
        if (const std::optional<std::string> clash = Claim(command, line)) {
            Refuse(line, *clash);
            return false;
        }
        MakeFolders(command);
        return true;
    }

    void Refuse(int line, const std::string& message)
    {
        FinishAll();
        Note(line, message);
        Finished(false);
    }

    void FinishOldest()
    {
        PendingRow row = std::move(pending_.front());
        pending_.pop_front();
        const bool written =
            ReportWrites(row.writes, [this, &row](const std::string& message) { Note(row.line, message); });
        outcome_.nonFinite += written && row.nonFinite;
        Finished(written);
    }

    void FinishAll()
    {
        while (!pending_.empty())
            FinishOldest();
    }

    void Finished(bool done)
    {
        if (!done)
            ++outcome_.failed;
        progress_.Show(++finished_);
    }

    void Note(int line, const std::string& message)
    {
        progress_.Clear();
        Complain(At(place_, line, message));
    }

    // Each file may be named once in a batch, and not be the batch file or a line file, so that no row
    // silently replaces what another wrote, what the rows still to come read, or a student's line.
    // Claims the row's files, or says which one is taken.
    std::optional<std::string> Claim(const Command& command, int line)
    {
        FileClaims row;
        for (const std::string& path : OutputPaths(command)) {
            if (row.Holder(path))
                return path + ": named twice in this row";
            if (const std::optional<FileClaim> holder = claims_.Holder(path))
                return path + ": " + HolderText(*holder, line);
            row.Add(path, {FileClaim::Role::Output, line});
        }
        for (const std::string& path : OutputPaths(command))
            claims_.Add(path, {FileClaim::Role::Output, line});
        return std::nullopt;
    }

    // What the file a row at `line` would write is already, in the words of its refusal.
    std::string HolderText(const FileClaim& holder, int line) const
    {
        switch (holder.role) {
        case FileClaim::Role::BatchFile:
            return "the batch file itself";
        case FileClaim::Role::LineFile:
            return holder.line == line ? "this row's line file" : "the line file of " + RowName(holder.line);
        case FileClaim::Role::Output:
            break;
        }
        return "also written by " + RowName(holder.line);
    }

    // The row at `line`, as the file counts it: "line 3" in CSV, "row 3" in a workbook.
    std::string RowName(int line) const
    {
        return place_ + " " + std::to_string(line);
    }

    std::string place_;
    std::vector<BatchColumn> columns_;
    std::span<const sheets::SheetRow> rows_;
    std::filesystem::path folder_;  // where the batch file lies, which a row's line file is named from
    ProgressBar progress_;
    ChartExport charts_;  // one Qt application for all the charts of the batch
    std::deque<PendingRow> pending_;
    std::size_t finished_ = 0;
    Outcome outcome_;
    FileClaims claims_;  // the batch file, every row's line file and each file written so far
};

// The columns the first row names, or nothing after saying why there are none. Names the columns it
// ignores.
std::optional<std::vector<BatchColumn>> Columns(const sheets::SheetTable& sheet, const std::string& file)
{
    if (sheet.rows.empty()) {
        Complain(NameOf(file) + ": no header line");
        return std::nullopt;
    }
    const sheets::SheetRow& header = sheet.rows.front();
    if (!header.error.empty()) {
        Complain(At(sheet.place, header.line, header.error));
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const sheets::SheetCell& cell : header.cells)
        names.push_back(cell.text);
    auto columns = ReadBatchHeader(names);
    if (const auto* error = std::get_if<ArgumentError>(&columns)) {
        Complain(At(sheet.place, header.line, error->message));
        return std::nullopt;
    }
    if (const std::optional<std::string> notice = IgnoredColumnsNotice(std::get<std::vector<BatchColumn>>(columns)))
        Complain(At(sheet.place, header.line, *notice));
    return std::get<std::vector<BatchColumn>>(std::move(columns));
}

}  // namespace

int RunBatch(const std::string& file)
{
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> bytes = ReadBatchFile(file);
    if (!bytes)
        return ExitWrongArguments;
    Workbooks workbooks;
    auto read = sheets::ReadSheetTable(*bytes, [&workbooks](std::string_view workbook) {
        return workbooks.ReadFirstSheet(workbook);
    });
    if (const auto* error = std::get_if<std::string>(&read)) {
        Complain(NameOf(file) + ": " + *error);
        return ExitWrongArguments;
    }
    const sheets::SheetTable& sheet = std::get<sheets::SheetTable>(read);
    std::optional<std::vector<BatchColumn>> columns = Columns(sheet, file);
    if (!columns)
        return ExitWrongArguments;

    const std::span<const sheets::SheetRow> rows = std::span(sheet.rows).subspan(1);
    const auto [failed, nonFinite] = Batch(file, sheet.place, std::move(*columns), rows).Run();
    const std::size_t done = rows.size() - failed;
    const std::string apart = nonFinite == 0 ? "" : engine::Format(", %zu with values that are not finite", nonFinite);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Complain(engine::Format("%zu row%s done, %zu failed%s, %.2f s", done, done == 1 ? "" : "s", failed, apart.c_str(),
                            elapsed.count()));
    return failed == 0 ? ExitDone : ExitWrongArguments;
}

}  // namespace cli
