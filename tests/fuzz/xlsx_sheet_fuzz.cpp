// The .xlsx reader, its zip container and its XML, against what workbook_checks.h states. Bytes that
// begin as a zip archive are the workbook itself (the seeds are workbooks Excel and Calc saved); other
// bytes are the parts a sheet is read from, cut at NUL characters: the sheet, its shared strings and the
// styles (either left out when empty), packed with a workbook that lists the sheet.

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
    const std::vector<std::string> parts = fuzzing::Parts(bytes, 3);
    std::vector<sheets::ZipMember> members = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Klasa\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", parts[0]},
    };
    // The shared strings and the styles may be left out, as a workbook may leave them out.
    if (!parts[1].empty())
        members.push_back({"xl/sharedStrings.xml", parts[1]});
    if (!parts[2].empty())
        members.push_back({"xl/styles.xml", parts[2]});
    fuzzing::CheckFirstSheet(members);
    return 0;
}
