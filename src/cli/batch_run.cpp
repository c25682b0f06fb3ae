#include "cli/batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "cli/batch_sheet.h"
#include "cli/batch_table.h"
#include "cli/chart_export.h"
#include "cli/command_files.h"
#include "cli/complaint.h"
#include "cli/line_run.h"
#include "cli/non_finite.h"
#include "cli/output_kinds.h"
#include "cli/progress_bar.h"
#include "cli/run_command.h"
#include "engine/format.h"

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

// The whole content of `file`, or nothing after saying why it cannot be read.
std::optional<std::string> ReadBatchFile(const std::string& file)
{
    const bool standardInput = IsStandardInput(file);
    std::FILE* stream = standardInput ? stdin : std::fopen(file.c_str(), "rb");
    const std::string name = NameOf(file);
    if (!stream) {
        Complain(name + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t count = 0;
    errno = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        text.append(buffer, count);
    const bool failed = std::ferror(stream) != 0;
    const int error = errno;
    if (!standardInput)
        std::fclose(stream);
    if (failed) {
        Complain(name + ": " + (error != 0 ? std::strerror(error) : "read error"));
        return std::nullopt;
    }
    return text;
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
          std::span<const SheetRow> rows)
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
            claimed_[ClaimKey(file)] = BatchFileLine;
    }

    struct Outcome {
        std::size_t failed = 0;
        std::size_t nonFinite = 0;  // rows done whose figures hold values that are not finite numbers
    };

    // Runs the rows. Rows finish, and say what went wrong, in their order.
    Outcome Run()
    {
        progress_.Show(0);
        for (const SheetRow& row : rows_) {
            Start(row);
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

    // Reads, checks and computes a row and starts making its files; a row refused here finishes at once
    // and writes nothing.
    void Start(const SheetRow& row)
    {
        auto read = row.error.empty() ? ReadBatchRow(columns_, row.cells) : ArgumentError{row.error};
        if (const auto* error = std::get_if<ArgumentError>(&read)) {
            Refuse(row.line, error->message);
            return;
        }
        const Command& command = std::get<Command>(read);
        if (command.lineFile)
            StartLine(row.line, command);
        else
            StartExercise(row.line, command);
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
        const LineCommand lineCommand{.file = (folder_ / *command.lineFile).string(),
                                      .saveFile = command.saveFile,
                                      .profilesFile = command.profilesFile,
                                      .chart = command.chart,
                                      .magneticChart = command.magneticChart};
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

    // A file's name with "." and ".." resolved, as far as the name alone tells.
    static std::string ClaimKey(const std::string& path)
    {
        return std::filesystem::path(path).lexically_normal().string();
    }

    // Each file may be named once in a batch, and not be the batch file, so that no row silently replaces
    // what another wrote or the rows still to come. Claims the row's files, or says which one is taken.
    std::optional<std::string> Claim(const Command& command, int line)
    {
        std::map<std::string, int> claims;
        for (const std::string& path : OutputPaths(command)) {
            const std::string key = ClaimKey(path);
            if (claims.contains(key))
                return path + ": named twice in this row";
            if (const auto earlier = claimed_.find(key); earlier != claimed_.end()) {
                if (earlier->second == BatchFileLine)
                    return path + ": the batch file itself";
                return path + ": also written by " + place_ + " " + std::to_string(earlier->second);
            }
            claims[key] = line;
        }
        claimed_.merge(claims);
        return std::nullopt;
    }

    std::string place_;
    std::vector<BatchColumn> columns_;
    std::span<const SheetRow> rows_;
    std::filesystem::path folder_;  // where the batch file lies, which a row's line file is named from
    ProgressBar progress_;
    ChartExport charts_;  // one Qt application for all the charts of the batch
    std::deque<PendingRow> pending_;
    std::size_t finished_ = 0;
    Outcome outcome_;
    static constexpr int BatchFileLine = 0;
    std::map<std::string, int> claimed_;  // each file named so far, and the line that named it
};

// The columns the first row names, or nothing after saying why there are none. Names the columns it
// ignores.
std::optional<std::vector<BatchColumn>> Columns(const BatchSheet& sheet, const std::string& file)
{
    if (sheet.rows.empty()) {
        Complain(NameOf(file) + ": no header line");
        return std::nullopt;
    }
    const SheetRow& header = sheet.rows.front();
    if (!header.error.empty()) {
        Complain(At(sheet.place, header.line, header.error));
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const SheetCell& cell : header.cells)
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
    auto read = ReadBatchSheet(*bytes);
    if (const auto* error = std::get_if<std::string>(&read)) {
        Complain(NameOf(file) + ": " + *error);
        return ExitWrongArguments;
    }
    const BatchSheet& sheet = std::get<BatchSheet>(read);
    std::optional<std::vector<BatchColumn>> columns = Columns(sheet, file);
    if (!columns)
        return ExitWrongArguments;

    const std::span<const SheetRow> rows = std::span(sheet.rows).subspan(1);
    const auto [failed, nonFinite] = Batch(file, sheet.place, std::move(*columns), rows).Run();
    const std::size_t done = rows.size() - failed;
    const std::string apart = nonFinite == 0 ? "" : engine::Format(", %zu with values that are not finite", nonFinite);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Complain(engine::Format("%zu row%s done, %zu failed%s, %.2f s", done, done == 1 ? "" : "s", failed, apart.c_str(),
                            elapsed.count()));
    return failed == 0 ? ExitDone : ExitWrongArguments;
}

}  // namespace cli
