// The first sheet of .xlsx and .ods workbooks read into rows of text cells, from parts written by hand the
// way Excel and Calc write them: shared and inline strings, cells left out, repeated cells and rows,
// comments and spaces inside a cell.

#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sheets/zip_archive.h"
#include "workbook_parts.h"

namespace {

using sheets::ZipMember;
using testing::ElementsAre;
using workbook_parts::Main;
using workbook_parts::Ods;
using workbook_parts::Refusal;
using workbook_parts::Sheet;
using workbook_parts::Xlsx;

// The expected cells must be passed as Cells, since a bare braced list has no type for the
// matcher's template to deduce. With the description left empty, GoogleMock words failures from
// the matcher's name and its values.
MATCHER_P2(Row, number, cells, "")
{
    return arg.number == number && arg.cells == std::vector<std::string>(cells);
}

using Cells = std::vector<std::string>;

TEST(XlsxSheet, ReadsTheFirstListedSheetWithItsStringsAndNumbersAsStored)
{
    // String 1 is made of two runs, joined to "xA " with the trailing space kept. String 2 carries
    // a phonetic reading, "ruby", which must not become part of the cell.
    const std::string shared = "<si><t>task</t></si>"
                               "<si><r><rPr><b/></rPr><t>x</t></r><r><t xml:space=\"preserve\">A </t></r></si>"
                               "<si><t>\u0141ukasz</t><rPh sb=\"0\" eb=\"1\"><t>ruby</t></rPh></si>";
    // C1 is left out and must come back as an empty cell. The row without a number follows row 3
    // and so is row 4, filled with empty cells to the sheet's width of four. Row 9 holds a
    // formatted cell without a value, and no row comes from it.
    const std::string data =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"D1\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"3\" spans=\"1:4\"><c r=\"A3\"><v>1</v></c><c r=\"B3\" s=\"1\"><v>1.0000000000000001E-2</v></c>"
        "<c r=\"C3\" t=\"inlineStr\"><is><t>a &amp; b</t></is></c><c r=\"D3\" t=\"str\"><f>A1</f><v>f.txt</v></c></row>"
        "<row><c><v>2</v></c><c t=\"b\"><v>1</v></c></row>"
        "<row r=\"9\"><c r=\"A9\" s=\"3\"/></row>";
    EXPECT_THAT(Sheet(Xlsx(data, shared)),
                ElementsAre(Row(1, Cells{"task", "xA ", "", "\u0141ukasz"}),
                            Row(3, Cells{"1", "1.0000000000000001E-2", "a & b", "f.txt"}), Row(4, Cells{"2", "1", "", ""})));
}

// A number in a cell whose format shows a date is that date; the formats of cell styles (cellStyleXfs)
// are not those of cells (cellXfs).
TEST(XlsxSheet, ReadsANumberShownAsADateAsTheDate)
{
    // The s of a cell is an index from 0 into cellXfs. A1 has a plain number format and stays
    // 46147, B1 has d/mm/yyyy and is day 46147, 2026-05-05. C1 is half a day, noon of day 0. E1 is
    // text that only looks like a number, and F1 names a format that does not exist; both are left
    // as stored.
    std::vector<ZipMember> members =
        Xlsx("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>46147</v></c><c r=\"B1\" s=\"2\"><v>46147</v></c>"
             "<c r=\"C1\" s=\"3\"><v>0.5</v></c><c r=\"D1\"><v>46147</v></c><c r=\"E1\" s=\"2\" t=\"s\"><v>0</v></c>"
             "<c r=\"F1\" s=\"9\"><v>7</v></c></row>",
             "<si><t>46147</t></si>");
    // The two lists disagree on purpose: index 1 is a date among the cell styles and a number
    // among the cells, so reading the wrong list would turn A1 into a date.
    members.push_back({"xl/styles.xml",
                       "<styleSheet xmlns=\"" + Main + "\"><numFmts><numFmt numFmtId=\"165\" formatCode=\"d/mm/yyyy\"/>"
                       "<numFmt numFmtId=\"166\" formatCode=\"0.00&quot; m&quot;\"/></numFmts>"
                       "<cellStyleXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"0\"/></cellStyleXfs>"
                       "<cellXfs><xf numFmtId=\"0\" xfId=\"1\"/><xf numFmtId=\"166\"/><xf numFmtId=\"165\"/>"
                       "<xf numFmtId=\"14\"/></cellXfs></styleSheet>"});
    EXPECT_THAT(Sheet(members), ElementsAre(Row(1, Cells{"46147", "2026-05-05", "1899-12-30T12:00:00", "46147", "46147", "7"})));
    // Replacing no characters inserts the setting before the sheets. Counted from 1904, day 0 is
    // 1904-01-01, and 46147 falls 1462 days later than before, on 2030-05-06.
    members[0].bytes.replace(members[0].bytes.find("<x:sheets>"), 0, "<x:workbookPr date1904=\"1\"/>");
    EXPECT_THAT(Sheet(members), ElementsAre(Row(1, Cells{"46147", "2030-05-06", "1904-01-01T12:00:00", "46147", "46147", "7"})));
}

TEST(XlsxSheet, ReadsAWorkbookWithoutSharedStrings)
{
    // The columns before C2 are filled with empty cells, and the row keeps its number 2 though no
    // row 1 exists.
    EXPECT_THAT(Sheet(Xlsx("<row r=\"2\"><c r=\"C2\"><v>5.5</v></c></row>", "")), ElementsAre(Row(2, Cells{"", "", "5.5"})));
}

TEST(OdsSheet, ReadsTheFirstTableWithRepeatsSpacesAndNoComments)
{
    // The header is row 1, three empty rows take 2 to 4, the data is row 5 and its repeat gives 6
    // and 7. The last repeat would end at row 1048577, one past the sheet, and passes because it
    // is empty. Numbers and dates come from their office attributes, not the text shown: 0.01 and
    // not 0,01. A covered cell still takes its column.
    const std::string first =
        "<table:table table:name=\"Klasa\"><table:table-column table:number-columns-repeated=\"5\"/>"
        "<table:table-header-rows><table:table-row>"
        "<table:table-cell office:value-type=\"string\"><text:p>task</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell><text:p>x<text:s text:c=\"2\"/>A</text:p><text:p>b<text:tab/>c</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"16380\"/></table:table-row></table:table-header-rows>"
        "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
        "</table:table-row>"
        "<table:table-row>"
        "<table:table-cell office:value-type=\"float\" office:value=\"0.01\" table:number-columns-repeated=\"2\">"
        "<text:p>0,01</text:p></table:table-cell>"
        "<table:covered-table-cell/>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2026-05-05\"><text:p>05.05.26</text:p>"
        "</table:table-cell>"
        "<table:table-cell office:value-type=\"string\"><office:annotation><text:p>sprawd\u017a</text:p>"
        "</office:annotation><text:p>G\u0119\u015b.txt</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"percentage\" "
        "office:value=\"0.5\"><text:p>50%</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"1024\"/></table:table-row>"
        "</table:table>";
    // Its 99 would show up in the rows if a table after the first were read.
    const std::string second = "<table:table table:name=\"Inne\"><table:table-row><table:table-cell "
                               "office:value-type=\"float\" office:value=\"99\"/></table:table-row></table:table>";
    EXPECT_THAT(Sheet(Ods(first + second)),
                ElementsAre(Row(1, Cells{"task", "", "", "x  A\nb\tc", ""}),
                            Row(5, Cells{"0.01", "0.01", "", "2026-05-05", "G\u0119\u015b.txt"}),
                            Row(6, Cells{"0.5", "", "", "", ""}), Row(7, Cells{"0.5", "", "", "", ""})));
}

TEST(WorkbookSheet, SaysWhyAnArchiveIsNoWorkbookItReads)
{
    EXPECT_EQ(Refusal({{"word/document.xml", "<w/>"}}), "neither an .xlsx nor an .ods workbook");
    EXPECT_EQ(Refusal({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true}}), "content.xml is missing");
    // The table and its row are left open, so the closing tag that Ods adds for the spreadsheet
    // does not match.
    EXPECT_EQ(Refusal(Ods("<table:table><table:table-row>")),
              "content.xml: mismatched tag at line 1");
    std::vector<ZipMember> noSheet = Xlsx("", "");
    noSheet[0].bytes = "<workbook xmlns=\"" + Main + "\"><sheets/></workbook>";
    EXPECT_EQ(Refusal(noSheet), "the workbook lists no sheet");
    std::vector<ZipMember> lostSheet = Xlsx("", "");
    // Member 3 is second.xml; the workbook and its relationships still point to it.
    lostSheet.erase(lostSheet.begin() + 3);
    EXPECT_EQ(Refusal(lostSheet), "xl/worksheets/second.xml is missing");
}

}  // namespace
