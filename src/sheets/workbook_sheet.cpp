#include "sheets/workbook_sheet.h"

#include "sheets/workbook_formats.h"
#include "sheets/zip_archive.h"

namespace sheets {

std::variant<std::vector<WorkbookRow>, std::string> ReadFirstSheet(std::string_view bytes)
{
    const ZipArchiveReader archive(bytes);
    if (!archive.Error().empty())
        return "not a workbook: " + archive.Error();
    if (archive.Member("xl/workbook.xml"))
        return ReadXlsxSheet(archive);
    if (archive.Member("mimetype") == "application/vnd.oasis.opendocument.spreadsheet")
        return ReadOdsSheet(archive);
    return std::string("neither an .xlsx nor an .ods workbook");
}

}  // namespace sheets
