// A class list's bytes as a table: a CSV file and a workbook each within the size of its kind.

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/outside_file.h"
#include "sheets/sheet_table.h"

namespace {

std::string Outcome(const std::string& bytes)
{
    auto read = sheets::ReadSheetTable(bytes, sheets::ReadFirstSheet);
    if (const auto* refusal = std::get_if<std::string>(&read))
        return *refusal;
    return std::to_string(std::get<sheets::SheetTable>(read).rows.size()) + " rows";
}

TEST(SheetTable, IsReadFromAFileUpToTheSizeOfItsKind)
{
    // One long field, quoted, so that the text is one record whatever its length.
    const auto csv = [](std::size_t size) { return "task\n\"" + std::string(size - 8, 'x') + "\"\n"; };
    EXPECT_EQ(Outcome(csv(engine::TextTableSizeLimit)), "2 rows");
    EXPECT_EQ(Outcome(csv(engine::TextTableSizeLimit + 1)), "a CSV table larger than 16 MiB, more than any class list");
    // A file that begins as a zip archive is a workbook, refused past its own size before it is opened.
    const auto workbook = [](std::size_t size) { return "PK\x03\x04" + std::string(size - 4, '\0'); };
    EXPECT_EQ(Outcome(workbook(engine::WorkbookSizeLimit)), "not a workbook: Not a zip archive");
    EXPECT_EQ(Outcome(workbook(engine::WorkbookSizeLimit + 1)),
              "a workbook larger than 64 MiB, more than any class list");
}

}  // namespace
