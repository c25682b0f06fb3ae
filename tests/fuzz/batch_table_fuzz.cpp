// The batch table, read from any class list and not run, against what it promises:
//
//   A header gives its columns or the reason it cannot serve, and a row the command of its exercise or
//   own line, or the reason it cannot be one, in one line each. A row's command is of exactly one
//   exercise, with a value for each of its inputs, or of an own line with its line file. (A variant the
//   exercise does not have is refused when the row is run.)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch_table.h"
#include "fuzz_support.h"
#include "sheets/sheet_table.h"

namespace {

using fuzzing::Require;

bool IsOneLine(const std::string& message)
{
    return !message.empty() && message.find('\n') == std::string::npos;
}

void CheckCommand(const cli::Command& command)
{
    Require((command.exercise != nullptr) != command.lineFile.has_value(),
            "a row's command is not of exactly one exercise or own line");
    if (command.exercise)
        Require(command.values.size() == command.exercise->inputs.size(), "a row's command lacks a value for an input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto read = sheets::ReadSheetTable(std::string_view(reinterpret_cast<const char*>(data), size), sheets::ReadFirstSheet);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        Require(!refusal->empty(), "a class list is refused without a reason");
        return 0;
    }
    const sheets::SheetTable& table = std::get<sheets::SheetTable>(read);
    if (table.rows.empty() || !table.rows.front().error.empty())
        return 0;
    std::vector<std::string> names;
    for (const sheets::SheetCell& cell : table.rows.front().cells)
        names.push_back(cell.text);
    auto header = cli::ReadBatchHeader(names);
    if (const auto* error = std::get_if<cli::ArgumentError>(&header)) {
        Require(IsOneLine(error->message), "a header is refused without a reason in one line");
        return 0;
    }
    const auto& columns = std::get<std::vector<cli::BatchColumn>>(header);
    if (const std::optional<std::string> notice = cli::IgnoredColumnsNotice(columns))
        Require(notice->starts_with("ignored column") && IsOneLine(*notice),
                "the notice of ignored columns names none, or not in one line");
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        if (!table.rows[i].error.empty())
            continue;
        auto row = cli::ReadBatchRow(columns, table.rows[i].cells);
        if (const auto* error = std::get_if<cli::ArgumentError>(&row))
            Require(IsOneLine(error->message), "a row is refused without a reason in one line");
        else
            CheckCommand(std::get<cli::Command>(row));
    }
    return 0;
}
