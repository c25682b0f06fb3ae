#pragma once

// Workbooks made here from parts written by hand the way Excel and Calc write them, and what the reader
// makes of them.

#include <string>
#include <vector>

#include "sheets/workbook_sheet.h"
#include "sheets/zip_archive.h"

namespace workbook_parts {

extern const std::string Main;  // the namespace of SpreadsheetML

// An .xlsx workbook whose first listed sheet is "second.xml", holding `sheetData`, and whose other sheet is
// "first.xml"; with sharedStrings.xml holding `sharedStrings` when they are not empty.
std::vector<sheets::ZipMember> Xlsx(const std::string& sheetData, const std::string& sharedStrings);

// An .ods workbook whose content.xml holds `tables`.
std::vector<sheets::ZipMember> Ods(const std::string& tables);

// The rows of the workbook, which the test expects to be read.
std::vector<sheets::WorkbookRow> Sheet(const std::vector<sheets::ZipMember>& members);

// Why the workbook is refused; "read" when it is not.
std::string Refusal(const std::vector<sheets::ZipMember>& members);

}  // namespace workbook_parts
