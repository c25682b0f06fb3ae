#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheets/workbook_sheet.h"
#include "sheets/workbook_writer.h"

namespace cli {

class WorkbookFiles;

// Workbooks read and written by trasol-cli's workbook module, which is opened with the first of them and
// then serves every later one until this object goes. A run without workbooks loads none of their
// libraries.
class Workbooks {
public:
    Workbooks();
    ~Workbooks();
    Workbooks(const Workbooks&) = delete;
    Workbooks& operator=(const Workbooks&) = delete;

    // Why the module cannot be opened; nothing once it is.
    std::optional<std::string> Unavailable();

    // As sheets::ReadFirstSheet; a workbook module that cannot be opened is the reason given.
    std::variant<std::vector<sheets::WorkbookRow>, std::string> ReadFirstSheet(std::string_view bytes);

    // As sheets::WorkbookBytes; nothing when the module cannot be opened.
    std::optional<std::string> WorkbookBytes(sheets::WorkbookFormat format, std::string_view sheet,
                                             const sheets::WorkbookRows& rows);

private:
    std::unique_ptr<WorkbookFiles> files_;
    std::optional<std::string> unavailable_;
    bool opened_ = false;
};

}  // namespace cli
