/*
 * Holds the rows of a sheet that have text, under the limits of sheet_limits.h. A reader calls
 * BeginRow, Cell for the row's cells and EndRow, then Finish once after the last row; a string
 * returned on the way is a refusal. The open row waits in cells_ and rowText_ until EndRow has
 * checked it and added it to rows_, width_ and text_.
 */
#include "sheets/sheet_rows.h"

#include <algorithm>

#include "engine/outside_file.h"
#include "sheets/sheet_limits.h"

namespace sheets {
namespace {

std::string RowBeyondTheSheet(std::size_t number)
{
    return "row " + std::to_string(number) + " lies beyond the " + std::to_string(SheetRowLimit) + " rows of a sheet";
}

}  // namespace

std::string TextLimitRefusal()
{
    return "the sheet's cells hold more than " + engine::SizeInWords(SheetTextLimit) +
           " of text, more than any class list";
}

void SheetRows::BeginRow(std::size_t number)
{
    number_ = number;
    cells_.clear();
    rowText_ = 0;
}

std::optional<std::string> SheetRows::Cell(std::size_t column, std::string text)
{
    if (text.empty())
        return std::nullopt;
    if (number_ > SheetRowLimit)
        return RowBeyondTheSheet(number_);
    if (column >= SheetColumnLimit) {
        return "row " + std::to_string(number_) + " holds a cell beyond the " + std::to_string(SheetColumnLimit) +
               " columns of a sheet";
    }
    if (text_ + rowText_ + text.size() > SheetTextLimit)
        return TextLimitRefusal();
    rowText_ += text.size();
    // The row grows only as far as its rightmost text, with empty strings in the gap: a first text
    // in column 3 makes four cells.
    if (cells_.size() <= column)
        cells_.resize(column + 1);
    cells_[column] = std::move(text);
    return std::nullopt;
}

std::optional<std::string> SheetRows::EndRow(std::size_t count)
{
    if (cells_.empty())
        return std::nullopt;
    // The counts stay far from overflowing: a row's text and the table's cells are capped, a repeat of
    // rows is refused past the sheet's last row and a row's cells past its last column.
    if (count > SheetRowLimit || number_ + count - 1 > SheetRowLimit)
        return RowBeyondTheSheet(std::max(number_, SheetRowLimit + 1));
    const std::size_t width = std::max(width_, cells_.size());
    // Rows already held count at the new width too, because Finish pads them: 10 rows of width 3
    // and then 2 of width 5 count as 12 * 5 = 60 cells.
    if ((rows_.size() + count) * width > SheetCellLimit) {
        return "the rows and columns the sheet uses hold more than " + std::to_string(SheetCellLimit) +
               " cells, more than any class list";
    }
    if (text_ + rowText_ * count > SheetTextLimit)
        return TextLimitRefusal();
    for (std::size_t i = 0; i < count; ++i)
        rows_.push_back({static_cast<int>(number_ + i), cells_});
    width_ = width;
    text_ += rowText_ * count;
    cells_.clear();
    return std::nullopt;
}

std::vector<WorkbookRow> SheetRows::Finish()
{
    // Padding waits until here because a later row may be wider.
    for (WorkbookRow& row : rows_)
        row.cells.resize(width_);
    return std::move(rows_);
}

}  // namespace sheets
