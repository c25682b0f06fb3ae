#pragma once

// A batch file as a table of text cells, whatever form a spreadsheet gave it: CSV (comma, semicolon or
// tab; UTF-8 or Windows-1250), or a workbook (.xlsx, .ods), told apart by the file's content.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheets/workbook_sheet.h"

namespace sheets {

struct SheetCell {
    std::string text;  // UTF-8
    // Whether a comma in a number here is its decimal point: wherever it cannot be the separator, in
    // every cell of a semicolon or tab file and in a quoted cell of a comma file. A workbook's numbers are
    // stored with a full stop.
    bool decimalComma = false;
};

struct SheetRow {
    int line = 0;  // where the row starts: the line of a CSV file, the row of a workbook's sheet
    std::vector<SheetCell> cells;
    std::string error;  // why the row cannot be read (its cells then are incomplete); empty when it can
};

struct SheetTable {
    std::string place;  // what a row's number counts: "line" in a CSV file, "row" in a workbook
    std::vector<SheetRow> rows;  // those that hold anything, the header first
};

// The text of a cell that holds a number, for the command line's number rules: a decimal comma, where the
// cell may hold one, as a full stop. A cell that would not read as a number even so keeps its text, so
// that the message that refuses it shows the cell as it is.
std::string NumberText(const SheetCell& cell);

// The table of CSV `bytes` (comma, semicolon or tab; UTF-8 or Windows-1250), within sheet_limits.h; or why
// they hold none.
std::variant<SheetTable, std::string> ReadCsvTable(std::string_view bytes);

// Reads the first sheet of a workbook as ReadFirstSheet does. It is passed in, so that a program that reads
// workbooks only now and then (trasol-cli) can load the workbook reader and its libraries when it needs them.
using WorkbookReader = std::function<std::variant<std::vector<WorkbookRow>, std::string>(std::string_view bytes)>;

// The table of a batch file's `bytes`, or why they hold none; a workbook is read by `readWorkbook`. A CSV
// table is read up to engine::TextTableSizeLimit, a workbook up to engine::WorkbookSizeLimit; each within
// sheet_limits.h.
std::variant<SheetTable, std::string> ReadSheetTable(std::string_view bytes, const WorkbookReader& readWorkbook);

}  // namespace sheets
