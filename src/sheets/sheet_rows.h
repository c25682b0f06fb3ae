#pragma once

// Collects the rows of a workbook's sheet as its reader meets them. A sheet may name cells far to the
// right or rows far below (formatting carried over a whole column, ODS's repeated empty rows and cells);
// only the cells that hold text take room, and those are held within the limits of sheet_limits.h.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sheets/workbook_sheet.h"

namespace sheets {

class SheetRows {
public:
    // Row `number` of the sheet (counted from 1) begins; its cells come next.
    void BeginRow(std::size_t number);
    // The cell in `column` (counted from 0) of the row holds `text`; why it cannot be held, or nothing.
    std::optional<std::string> Cell(std::size_t column, std::string text);
    // The row ends, standing for `count` identical rows numbered from its own on; why they cannot be
    // held, or nothing.
    std::optional<std::string> EndRow(std::size_t count = 1);

    // The rows that hold anything, every one as wide as the widest.
    std::vector<WorkbookRow> Finish();

private:
    std::size_t number_ = 0;
    std::vector<std::string> cells_;
    std::size_t rowText_ = 0;  // the bytes of text the row's cells hold
    std::vector<WorkbookRow> rows_;
    std::size_t width_ = 0;    // of the widest row held
    std::size_t text_ = 0;     // the bytes of text the rows held hold
};

// Why a cell's text is refused once the sheet's cells together would hold more than SheetTextLimit.
std::string TextLimitRefusal();

}  // namespace sheets
