/*
 * Builds small workbooks as lists of archive members and passes them through the real zip writer
 * and sheet reader. The builders return the members unpacked, so a test can replace, add or remove
 * a part before Sheet or Refusal packs them. Tests pick parts by their place in the list, so the
 * order of the members must not change.
 */
#include "workbook_parts.h"

#include <optional>
#include <variant>

#include <gtest/gtest.h>

namespace workbook_parts {
namespace {

// Serves twice: as the namespace of the rel:id attribute and, with "/worksheet" added, as the type
// of a relationship.
const std::string Relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Begins without a space, so the element's name must bring its own.
const std::string OdsNamespaces = "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                  "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                  "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

}  // namespace

// External only because the header declares it extern. Initialisers of globals in other files must
// not use it, as it may not be built yet.
const std::string Main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

std::vector<sheets::ZipMember> Xlsx(const std::string& sheetData, const std::string& sharedStrings)
{
    // The sheet listed first has the higher sheetId, the later relationship and the later part. A
    // reader choosing by any of these would return 99.
    std::vector<sheets::ZipMember> members = {
        {"xl/workbook.xml", "<x:workbook xmlns:x=\"" + Main + "\" xmlns:rel=\"" + Relationships +
                                "\"><x:sheets><x:sheet name=\"Klasa\" sheetId=\"2\" rel:id=\"rId7\"/>"
                                "<x:sheet name=\"Inne\" sheetId=\"1\" rel:id=\"rId1\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + Relationships + "/worksheet\" Target=\"worksheets/first.xml\"/>"
         "<Relationship Id=\"rId7\" Type=\"" + Relationships + "/worksheet\" Target=\"/xl/worksheets/second.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/first.xml", "<worksheet xmlns=\"" + Main +
                                        "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>99</v></c></row></sheetData></worksheet>"},
        {"xl/worksheets/second.xml", "<worksheet xmlns=\"" + Main + "\"><sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    // Without strings the part is absent, not empty.
    if (!sharedStrings.empty())
        members.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"" + Main + "\">" + sharedStrings + "</sst>"});
    return members;
}

std::vector<sheets::ZipMember> Ods(const std::string& tables)
{
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
            {"content.xml", "<office:document-content " + OdsNamespaces +
                                "><office:body><office:spreadsheet>" + tables +
                                "</office:spreadsheet></office:body></office:document-content>"}};
}

std::vector<sheets::WorkbookRow> Sheet(const std::vector<sheets::ZipMember>& members)
{
    const std::optional<std::string> bytes = sheets::ZipArchiveBytes(members);
    // Failures are recorded and give no rows, so the test's own comparison runs on.
    if (!bytes) {
        ADD_FAILURE() << "no archive";
        return {};
    }
    auto read = sheets::ReadFirstSheet(*bytes);
    if (const auto* error = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<std::vector<sheets::WorkbookRow>>(read);
}

std::string Refusal(const std::vector<sheets::ZipMember>& members)
{
    // An archive that cannot be made reaches the reader as no bytes.
    auto read = sheets::ReadFirstSheet(sheets::ZipArchiveBytes(members).value_or(""));
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "read";
}

}  // namespace workbook_parts
