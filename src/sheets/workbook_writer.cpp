/*
 * Builds a workbook of one sheet in memory, as .xlsx or .ods. WorkbookBytes picks the format,
 * XlsxMembers or OdsMembers writes the XML parts as strings from the same rows, and
 * ZipArchiveBytes packs them into the archive. The sheet's name and the cells' texts pass through
 * Escaped on their way into the XML. The parts refer to one another by path and id, so a change to
 * one name has to be made wherever it is repeated.
 */
#include "sheets/workbook_writer.h"

#include <cstddef>

#include "sheets/cell_reference.h"
#include "sheets/zip_archive.h"

namespace sheets {
namespace {

constexpr std::string_view XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Makes a text fit for element content and for attribute values in double quotes; an apostrophe
// may stay, since no attribute here is put in single quotes. One pass over the input means that
// the ampersands it adds are not escaped again: R&D becomes R&amp;D. Going byte by byte keeps
// UTF-8 whole, as no byte of a multi-byte character equals an ASCII one.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Office Open XML: the package's content types and relationships, the workbook that lists the sheet, and
// the sheet with its text as inline strings.
std::vector<ZipMember> XlsxMembers(std::string_view sheet, const WorkbookRows& rows)
{
    // These are XML names that readers compare as text, so they must stay exact to the letter. The
    // second serves both as the namespace of the r: prefix and as the stem of the relationship
    // types below.
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string package = "http://schemas.openxmlformats.org/package/2006/relationships";
    // The defaults give a type by file extension; the overrides name the workbook and the sheet,
    // which would otherwise count as plain XML. Their part names start with a slash, unlike the
    // member names in the archive.
    const std::string contentTypes =
        std::string(XmlDeclaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "</Types>";
    // A reader starts from this part to find the workbook; its target is relative to the root of
    // the package.
    const std::string packageRelationships =
        std::string(XmlDeclaration) + "<Relationships xmlns=\"" + package +
        "\"><Relationship Id=\"rId1\" Type=\"" + relationships +
        "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    // The r:id here must equal the Id in workbookRelationships, which leads on to the sheet's
    // part.
    const std::string workbook = std::string(XmlDeclaration) + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" +
                                 relationships + "\"><sheets><sheet name=\"" + Escaped(sheet) +
                                 "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // This target is relative to the workbook's folder, so it means xl/worksheets/sheet1.xml. The
    // id rId1 may appear in both relationship parts, since an id has to be unique only within its
    // own part.
    const std::string workbookRelationships =
        std::string(XmlDeclaration) + "<Relationships xmlns=\"" + package +
        "\"><Relationship Id=\"rId1\" Type=\"" + relationships +
        "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    std::string data;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string number = std::to_string(r + 1);
        data += "<row r=\"" + number + "\">";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const WorkbookCell& cell = rows[r][c];
            // An empty cell can be left out because the others carry their own reference: texts in
            // columns 0 and 2 of the first row are written as A1 and C1.
            if (cell.text.empty())
                continue;
            const std::string reference = CellName(c, r + 1);
            // A cell without a t attribute is read as a number, so the text of a number cell must
            // already be in the form XML stores, with a full stop as the decimal point.
            if (cell.number)
                data += "<c r=\"" + reference + "\"><v>" + Escaped(cell.text) + "</v></c>";
            else
                data += "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + Escaped(cell.text) + "</t></is></c>";
        }
        data += "</row>";
    }
    const std::string worksheet =
        std::string(XmlDeclaration) + "<worksheet xmlns=\"" + main + "\"><sheetData>" + data + "</sheetData></worksheet>";
    return {{"[Content_Types].xml", contentTypes},
            {"_rels/.rels", packageRelationships},
            {"xl/workbook.xml", workbook},
            {"xl/_rels/workbook.xml.rels", workbookRelationships},
            {"xl/worksheets/sheet1.xml", worksheet}};
}

// OpenDocument: the media type first and uncompressed, as readers look for it, the manifest, and the
// content with one table.
std::vector<ZipMember> OdsMembers(std::string_view sheet, const WorkbookRows& rows)
{
    const std::string mediaType = "application/vnd.oasis.opendocument.spreadsheet";
    const std::string manifest =
        std::string(XmlDeclaration) +
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\"" +
        mediaType +
        "\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    std::string table;
    for (const std::vector<WorkbookCell>& row : rows) {
        table += "<table:table-row>";
        for (const WorkbookCell& cell : row) {
            // Cells here carry no reference and take their place from their order, so an empty one
            // must still be written, or those after it would move a column to the left.
            if (cell.text.empty())
                table += "<table:table-cell/>";
            else if (cell.number)
                table += "<table:table-cell office:value-type=\"float\" office:value=\"" + Escaped(cell.text) +
                         "\"><text:p>" + Escaped(cell.text) + "</text:p></table:table-cell>";
            else
                table += "<table:table-cell office:value-type=\"string\"><text:p>" + Escaped(cell.text) +
                         "</text:p></table:table-cell>";
        }
        table += "</table:table-row>";
    }
    const std::string content =
        std::string(XmlDeclaration) +
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
        "<office:body><office:spreadsheet><table:table table:name=\"" +
        Escaped(sheet) + "\">" + table + "</table:table></office:spreadsheet></office:body></office:document-content>";
    // The media type stands bare, without an XML declaration or a line end, because IsOds compares
    // the whole member with it.
    return {{"mimetype", mediaType, true}, {"META-INF/manifest.xml", manifest}, {"content.xml", content}};
}

}  // namespace

std::optional<std::string> WorkbookBytes(WorkbookFormat format, std::string_view sheet, const WorkbookRows& rows)
{
    return ZipArchiveBytes(format == WorkbookFormat::Xlsx ? XlsxMembers(sheet, rows) : OdsMembers(sheet, rows));
}

}  // namespace sheets
