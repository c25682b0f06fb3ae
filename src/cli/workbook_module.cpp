// The workbook module of trasol-cli: .xlsx and .ods files read and written behind the WorkbookFiles seam.

#include "cli/workbook_files.h"

namespace cli {
namespace {

class SheetsWorkbookFiles final : public WorkbookFiles {
public:
    std::variant<std::vector<sheets::WorkbookRow>, std::string> ReadFirstSheet(std::string_view bytes) override
    {
        return sheets::ReadFirstSheet(bytes);
    }

    std::optional<std::string> WorkbookBytes(sheets::WorkbookFormat format, std::string_view sheet,
                                             const sheets::WorkbookRows& rows) override
    {
        return sheets::WorkbookBytes(format, sheet, rows);
    }
};

}  // namespace
}  // namespace cli

extern "C" __attribute__((visibility("default"))) cli::WorkbookFiles* trasol_cli_open_workbook_files()
{
    return new cli::SheetsWorkbookFiles;
}
