#pragma once

// The first sheet of a workbook, .xlsx (Excel, Calc) or .ods (Calc), told apart by its content: every row
// that holds anything, with its number in the sheet, as text cells. A number comes as the workbook stores
// it, with a full stop as the decimal point whatever locale the sheet shows it in, so that no decimal
// comma and no date has to be guessed; a text cell comes as its text.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sheets {

struct WorkbookRow {
    int number = 0;  // in the sheet, counted from 1
    std::vector<std::string> cells;
};

// The rows, every one as wide as the widest; or why the workbook cannot be read.
std::variant<std::vector<WorkbookRow>, std::string> ReadFirstSheet(std::string_view bytes);

}  // namespace sheets
