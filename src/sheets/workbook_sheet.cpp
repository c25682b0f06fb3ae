#include "sheets/workbook_sheet.h"

#include "sheets/workbook_formats.h"
#include "sheets/zip_archive.h"

namespace sheets {
namespace {

constexpr std::string_view OdsMediaType = "application/vnd.oasis.opendocument.spreadsheet";

// Whether the archive's "mimetype" names an OpenDocument spreadsheet; a longer one is not unpacked past
// the length of that name.
bool IsOds(const ZipArchiveReader& archive)
{
    return archive.Unpack("mimetype", OdsMediaType.size()).bytes == OdsMediaType;
}

}  // namespace

std::variant<std::vector<WorkbookRow>, std::string> ReadFirstSheet(std::string_view bytes)
{
    const ZipArchiveReader archive(bytes);
    if (!archive.Error().empty())
        return "not a workbook: " + archive.Error();
    if (archive.Has("xl/workbook.xml"))
        return ReadXlsxSheet(archive);
    if (IsOds(archive))
        return ReadOdsSheet(archive);
    return std::string("neither an .xlsx nor an .ods workbook");
}

}  // namespace sheets
