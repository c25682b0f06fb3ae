#pragma once

// Cells named as a spreadsheet names them: a column's letters (A … Z, AA, …) and a row's number, "B3";
// and the whole numbers a sheet's XML writes (row numbers, repeats, indices).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sheets {

// The column of a cell reference such as "AB12", counted from 0; nothing when it begins with no capital
// letter. A column beyond the sheet's last is given as SheetColumnLimit, the first beyond it.
std::optional<std::size_t> ColumnOfReference(std::string_view reference);

// The cell in `column` (counted from 0) of row `row` (counted from 1), as "B3".
std::string CellName(std::size_t column, std::size_t row);

// `text` as a whole number of decimal digits alone; nothing for anything else. A number too large for
// std::size_t is given as its largest value, beyond every limit.
std::optional<std::size_t> WholeNumber(std::string_view text);

}  // namespace sheets
