#pragma once

// A one-sheet workbook, .xlsx or .ods, of cells that are numbers or text: a batch's template as Calc and
// Excel open it, with no locale to turn a number into a date or to misread its decimal point.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

enum class WorkbookFormat { Xlsx, Ods };

struct WorkbookCell {
    std::string text;     // a number in the C locale ("0.01"), or any UTF-8 text
    bool number = false;  // stored as a number, not as text
};

using WorkbookRows = std::vector<std::vector<WorkbookCell>>;

// The workbook's bytes, its one sheet named `sheet` holding `rows`; nothing when the archive cannot be
// made.
std::optional<std::string> WorkbookBytes(WorkbookFormat format, std::string_view sheet, const WorkbookRows& rows);

}  // namespace sheets
