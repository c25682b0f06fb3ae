/*
 * Runs the first-sheet reader on a workbook and aborts through Require at the first property that
 * fails, so later checks can rely on earlier ones. Loose members are packed first and then take
 * the same path as ready bytes.
 */
#include "workbook_checks.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "fuzz_support.h"
#include "sheets/sheet_limits.h"
#include "sheets/workbook_sheet.h"

namespace fuzzing {

void CheckFirstSheet(std::string_view bytes)
{
    auto read = sheets::ReadFirstSheet(bytes);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        Require(!refusal->empty(), "a workbook is refused without a reason");
        return;
    }
    const auto& rows = std::get<std::vector<sheets::WorkbookRow>>(read);
    // A sheet without rows is accepted, and leaving here keeps front() below off an empty vector.
    if (rows.empty())
        return;
    // The first row sets the width; the product below equals the cell total only because the loop
    // holds every row to it.
    const std::size_t width = rows.front().cells.size();
    Require(width >= 1 && width <= sheets::SheetColumnLimit, "a row is wider than a sheet");
    Require(rows.size() * width <= sheets::SheetCellLimit, "the rows hold more cells than a class list");
    // Counts bytes, not characters, summed over all rows.
    std::size_t text = 0;
    for (const sheets::WorkbookRow& row : rows) {
        Require(row.number >= 1 && static_cast<std::size_t>(row.number) <= sheets::SheetRowLimit,
                "a row's number is none of a sheet's rows");
        Require(row.cells.size() == width, "the rows are not all as wide");
        Require(std::any_of(row.cells.begin(), row.cells.end(), [](const std::string& cell) { return !cell.empty(); }),
                "a row read holds nothing");
        for (const std::string& cell : row.cells)
            text += cell.size();
    }
    Require(text <= sheets::SheetTextLimit, "the rows hold more text than a class list");
}

void CheckFirstSheet(const std::vector<sheets::ZipMember>& members)
{
    if (const std::optional<std::string> bytes = sheets::ZipArchiveBytes(members))
        CheckFirstSheet(*bytes);
}

std::vector<std::string> Parts(std::string_view bytes, std::size_t count)
{
    std::vector<std::string> parts(count);
    for (std::size_t i = 0; i < count && !bytes.empty(); ++i) {
        // The last part takes all that remains, later NULs included: with count 3, a NUL b NUL c
        // NUL d gives a, b and "c NUL d".
        const std::size_t end = i + 1 == count ? bytes.size() : std::min(bytes.find('\0'), bytes.size());
        parts[i] = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return parts;
}

}  // namespace fuzzing
