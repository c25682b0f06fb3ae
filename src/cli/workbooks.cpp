/*
 * Opens the workbook module on first use and passes reading and writing on to it. Both operations
 * go through Unavailable, which does the opening and remembers a failure.
 */
#include "cli/workbooks.h"

#include "cli/module_entry.h"
#include "cli/workbook_files.h"

namespace cli {

Workbooks::Workbooks() = default;

Workbooks::~Workbooks() = default;

std::optional<std::string> Workbooks::Unavailable()
{
    if (!opened_) {
        // Set before the attempt, so a failed opening is not tried again and later calls return
        // the same reason.
        opened_ = true;
        auto entry = ModuleEntry(TRASOL_CLI_WORKBOOK_MODULE, OpenWorkbookFilesSymbol, "workbook module");
        if (const auto* why = std::get_if<std::string>(&entry))
            unavailable_ = *why;
        else
            files_.reset(reinterpret_cast<OpenWorkbookFiles>(std::get<void*>(entry))());
    }
    return unavailable_;
}

std::variant<std::vector<sheets::WorkbookRow>, std::string> Workbooks::ReadFirstSheet(std::string_view bytes)
{
    // This call also opens the module; once it returns nothing, files_ can be used.
    if (const std::optional<std::string> why = Unavailable())
        return "no workbook can be read: " + *why;
    return files_->ReadFirstSheet(bytes);
}

std::optional<std::string> Workbooks::WorkbookBytes(sheets::WorkbookFormat format, std::string_view sheet,
                                                    const sheets::WorkbookRows& rows)
{
    // The reason is dropped here, so a caller that wants to report it asks Unavailable itself.
    if (Unavailable())
        return std::nullopt;
    return files_->WorkbookBytes(format, sheet, rows);
}

}  // namespace cli
