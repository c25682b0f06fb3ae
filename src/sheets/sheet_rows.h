#pragma once

// Collects the rows of a workbook's sheet as its reader meets them. A sheet may name cells far to the
// right or rows far below (formatting carried over a whole column, ODS's repeated empty rows and cells);
// only the cells that hold text take room.

#include <cstddef>
#include <string>
#include <vector>

#include "sheets/workbook_sheet.h"

namespace sheets {

class SheetRows {
public:
    // Row `number` of the sheet begins; its cells come next.
    void BeginRow(int number);
    // The cell in `column` (counted from 0) of the row holds `text`.
    void Cell(std::size_t column, std::string text);
    // The row ends, standing for `count` identical rows numbered from its own on.
    void EndRow(std::size_t count = 1);

    // The rows that hold anything, every one as wide as the widest.
    std::vector<WorkbookRow> Finish();

private:
    WorkbookRow row_;
    std::vector<WorkbookRow> rows_;
};

}  // namespace sheets
