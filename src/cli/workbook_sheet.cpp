/*
 * Opens the bytes as a zip archive and picks the reader by its members: xl/workbook.xml leads to
 * the .xlsx reader, and otherwise a "mimetype" equal to OpenDocument's spreadsheet type leads to
 * the .ods one.
 */
#include "cli/workbook_sheet.h"

#include "cli/workbook_formats.h"
#include "cli/zip_archive.h"

namespace cli {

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

}  // namespace cli
