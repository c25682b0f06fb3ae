/*
 * Goes by the end of the path alone and never opens the file: "marks.ODS" gives Ods, "marks.csv"
 * nothing.
 */
#include "cli/workbook_format.h"

#include "cli/ascii_case.h"

namespace cli {

std::optional<sheets::WorkbookFormat> WorkbookFormatOf(std::string_view path)
{
    if (EndsWithIgnoringCase(path, ".xlsx"))
        return sheets::WorkbookFormat::Xlsx;
    if (EndsWithIgnoringCase(path, ".ods"))
        return sheets::WorkbookFormat::Ods;
    return std::nullopt;
}

}  // namespace cli
