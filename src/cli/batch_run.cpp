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

#include "cli/batch_table.h"
#include "cli/chart_export.h"
#include "cli/command_files.h"
#include "cli/complaint.h"
#include "cli/csv_records.h"
#include "cli/output_kinds.h"
#include "cli/progress_bar.h"
#include "cli/run_command.h"
#include "engine/format.h"

namespace cli {
namespace {

std::string AtLine(int line, const std::string& message)
{
    return "line " + std::to_string(line) + ": " + message;
}

bool IsStandardInput(const std::string& file)
{
    return file == "-";
}

std::string NameOf(const std::string& file)
{
    return IsStandardInput(file) ? "standard input" : file;
}

// The whole text of `file`, or nothing after saying why it cannot be read.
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

// Rows whose files are being made and written while the next row is computed: enough to keep both cores
// busy compressing charts and the disk busy with files, few enough that their images take little memory.
constexpr std::size_t RowsInFlight = 8;

class Batch {
public:
    // `file` is the batch file's name, which no row may write to.
    Batch(const std::string& file, std::vector<BatchColumn> columns, std::span<const CsvRecord> rows)
        : columns_(std::move(columns)),
          rows_(rows),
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

    // Runs the rows; returns how many failed. Rows finish, and say what went wrong, in their order.
    std::size_t Run()
    {
        progress_.Show(0);
        for (const CsvRecord& row : rows_) {
            Start(row);
            if (pending_.size() > RowsInFlight)
                FinishOldest();
        }
        FinishAll();
        progress_.Clear();
        return failed_;
    }

private:
    struct PendingRow {
        int line = 0;
        std::vector<FileWrite> writes;
    };

    // Reads, checks and computes a row and starts making its files; a row refused here finishes at once.
    void Start(const CsvRecord& row)
    {
        auto read = row.error.empty() ? ReadBatchRow(columns_, row.fields) : ArgumentError{row.error};
        if (const auto* error = std::get_if<ArgumentError>(&read)) {
            Refuse(row.line, error->message);
            return;
        }
        const Command& command = std::get<Command>(read);
        if (const std::optional<std::string> clash = Claim(command, row.line)) {
            Refuse(row.line, *clash);
            return;
        }
        Computation run = Compute(*command.exercise, command.values, command.variant);
        if (!run.result.report) {
            FinishAll();
            Note(row.line, NoReportNote(command));
        }
        pending_.push_back({row.line, WriteCommandFiles(command, run, charts_, std::launch::async)});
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
        Finished(ReportWrites(row.writes, [this, &row](const std::string& message) { Note(row.line, message); }));
    }

    void FinishAll()
    {
        while (!pending_.empty())
            FinishOldest();
    }

    void Finished(bool done)
    {
        if (!done)
            ++failed_;
        progress_.Show(++finished_);
    }

    void Note(int line, const std::string& message)
    {
        progress_.Clear();
        Complain(AtLine(line, message));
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
                return path + ": also written by line " + std::to_string(earlier->second);
            }
            claims[key] = line;
        }
        claimed_.merge(claims);
        return std::nullopt;
    }

    std::vector<BatchColumn> columns_;
    std::span<const CsvRecord> rows_;
    ProgressBar progress_;
    ChartExport charts_;  // one Qt application for all the charts of the batch
    std::deque<PendingRow> pending_;
    std::size_t finished_ = 0;
    std::size_t failed_ = 0;
    static constexpr int BatchFileLine = 0;
    std::map<std::string, int> claimed_;  // each file named so far, and the line that named it
};

// The columns the first record names, or nothing after saying why there are none.
std::optional<std::vector<BatchColumn>> Columns(const std::vector<CsvRecord>& records, const std::string& file)
{
    if (records.empty()) {
        Complain(NameOf(file) + ": no header line");
        return std::nullopt;
    }
    const CsvRecord& header = records.front();
    if (!header.error.empty()) {
        Complain(AtLine(header.line, header.error));
        return std::nullopt;
    }
    auto columns = ReadBatchHeader(header.fields);
    if (const auto* error = std::get_if<ArgumentError>(&columns)) {
        Complain(AtLine(header.line, error->message));
        return std::nullopt;
    }
    return std::get<std::vector<BatchColumn>>(std::move(columns));
}

}  // namespace

int RunBatch(const std::string& file)
{
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> text = ReadBatchFile(file);
    if (!text)
        return ExitWrongArguments;
    const std::vector<CsvRecord> records = ReadCsvRecords(*text);
    std::optional<std::vector<BatchColumn>> columns = Columns(records, file);
    if (!columns)
        return ExitWrongArguments;

    const std::span<const CsvRecord> rows = std::span(records).subspan(1);
    const std::size_t failed = Batch(file, std::move(*columns), rows).Run();
    const std::size_t done = rows.size() - failed;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Complain(engine::Format("%zu row%s done, %zu failed, %.2f s", done, done == 1 ? "" : "s", failed,
                            elapsed.count()));
    return failed == 0 ? ExitDone : ExitWrongArguments;
}

}  // namespace cli
