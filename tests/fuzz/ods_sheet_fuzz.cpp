// The .ods reader, its zip container and its XML, against what workbook_checks.h states. Bytes that
// begin as a zip archive are the workbook itself (the seeds are workbooks Calc saved); other bytes are
// its content.xml, packed after the media type of a spreadsheet.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/zip_archive.h"
#include "workbook_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (sheets::IsZipArchive(bytes)) {
        fuzzing::CheckFirstSheet(bytes);
        return 0;
    }
    fuzzing::CheckFirstSheet(std::vector<sheets::ZipMember>{
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
        {"content.xml", std::string(bytes)},
    });
    return 0;
}
