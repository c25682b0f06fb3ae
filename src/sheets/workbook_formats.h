#pragma once

// The two workbook formats the batch reads, each from its archive's members.

#include <string>
#include <variant>
#include <vector>

#include "sheets/workbook_sheet.h"
#include "sheets/zip_archive.h"

namespace sheets {

using SheetOrError = std::variant<std::vector<WorkbookRow>, std::string>;

// Office Open XML (.xlsx): the sheet the workbook lists first, through its relationships, with the
// shared strings its text cells point to.
SheetOrError ReadXlsxSheet(const ZipArchiveReader& archive);

// OpenDocument (.ods): the first table of content.xml.
SheetOrError ReadOdsSheet(const ZipArchiveReader& archive);

}  // namespace sheets
