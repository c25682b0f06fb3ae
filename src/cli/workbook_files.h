#pragma once

// The seam between trasol-cli and its workbook module, the reader and writer of .xlsx and .ods files with
// their libraries (libzip, which brings libcrypto, and expat): trasol-cli opens the module when the first
// workbook is read or written, so that a run without one loads none of them. Both sides are built from
// this header in the same build.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheets/workbook_sheet.h"
#include "sheets/workbook_writer.h"

namespace cli {

class WorkbookFiles {
public:
    virtual ~WorkbookFiles() = default;

    // As sheets::ReadFirstSheet.
    virtual std::variant<std::vector<sheets::WorkbookRow>, std::string> ReadFirstSheet(std::string_view bytes) = 0;

    // As sheets::WorkbookBytes.
    virtual std::optional<std::string> WorkbookBytes(sheets::WorkbookFormat format, std::string_view sheet,
                                                     const sheets::WorkbookRows& rows) = 0;
};

// The function the module exports: its reader and writer, which the caller owns.
using OpenWorkbookFiles = WorkbookFiles* (*)();
inline constexpr const char* OpenWorkbookFilesSymbol = "trasol_cli_open_workbook_files";

}  // namespace cli
