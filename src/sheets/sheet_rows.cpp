#include "sheets/sheet_rows.h"

#include <algorithm>

namespace sheets {

void SheetRows::BeginRow(int number)
{
    row_ = {number, {}};
}

void SheetRows::Cell(std::size_t column, std::string text)
{
    if (text.empty())
        return;
    if (row_.cells.size() <= column)
        row_.cells.resize(column + 1);
    row_.cells[column] = std::move(text);
}

void SheetRows::EndRow(std::size_t count)
{
    if (row_.cells.empty())
        return;
    for (std::size_t i = 0; i < count; ++i) {
        rows_.push_back(row_);
        ++row_.number;
    }
}

std::vector<WorkbookRow> SheetRows::Finish()
{
    std::size_t width = 0;
    for (const WorkbookRow& row : rows_)
        width = std::max(width, row.cells.size());
    for (WorkbookRow& row : rows_)
        row.cells.resize(width);
    return std::move(rows_);
}

}  // namespace sheets
