// Workbooks made to exhaust the reader: parts that unpack beyond their cap, repeats and row numbers at the
// ends of an int, cells beyond a sheet's edges, references to nothing. Each is refused with its reason,
// within a time and a memory bound; and what Calc and Excel really write at a sheet's edges stays cheap.

#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "bounded_run.h"
#include "inflating_workbook.h"
#include "sheets/sheet_limits.h"
#include "sheets/workbook_sheet.h"
#include "sheets/zip_archive.h"
#include "workbook_parts.h"

namespace {

using sheets::ZipMember;
using workbook_parts::Main;
using workbook_parts::Ods;
using workbook_parts::Xlsx;

// The parts follow one another with nothing between them; zero times gives an empty string.
std::string Repeated(const std::string& part, std::size_t times)
{
    std::string text;
    // The largest text here repeats a row 200'000 times; reserving its full length first avoids
    // copying it again and again as it grows.
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// A part whose XML is well-formed and one byte longer than a part may unpack to.
std::string BeyondTheMemberCap(const std::string& before, const std::string& after)
{
    // The length is the cap plus one, less the two ends, filled with spaces: for a cap of 64 MiB
    // the whole is 67108865 bytes. The subtraction is unsigned, so the ends together must not be
    // longer than the cap plus one, or it would wrap round to a huge count.
    return before + std::string(sheets::MemberSizeLimit + 1 - before.size() - after.size(), ' ') + after;
}

// The rows go in as they are, unchecked; the case of deep nesting passes elements it never closes.
std::string OdsTable(const std::string& rows)
{
    return "<table:table table:name=\"Klasa\">" + rows + "</table:table>";
}

// The attributes are put straight after the value type, so they must begin with a space. The text
// is not escaped, which lets a case pass an element such as text:s as the content of the cell.
std::string TextCell(const std::string& text, const std::string& attributes = "")
{
    return "<table:table-cell office:value-type=\"string\"" + attributes + "><text:p>" + text +
           "</text:p></table:table-cell>";
}

// Takes the members by value and adds the styles as the last one, so the places of the parts made
// by Xlsx stay as they were.
std::vector<ZipMember> WithStyles(std::vector<ZipMember> members, const std::string& styles)
{
    members.push_back({"xl/styles.xml", "<styleSheet xmlns=\"" + Main + "\">" + styles + "</styleSheet>"});
    return members;
}

// The rows read as "number: cell|cell|…" lines, or the refusal.
std::string Outcome(const std::string& bytes)
{
    auto read = sheets::ReadFirstSheet(bytes);
    if (const auto* refusal = std::get_if<std::string>(&read))
        return *refusal;
    std::string rows;
    for (const sheets::WorkbookRow& row : std::get<std::vector<sheets::WorkbookRow>>(read)) {
        rows += std::to_string(row.number) + ":";
        // The first cell is known by its address and gets a space before it, the others a bar.
        // Cells "", "" and "5" in row 1 give "1: ||5", so empty cells can be counted; a row
        // without cells gives "1:".
        for (const std::string& cell : row.cells)
            rows += (&cell == row.cells.data() ? " " : "|") + cell;
        rows += "\n";
    }
    return rows;
}

// The members come from a function so that texts of many megabytes are made only when their own
// case runs. Held as values they would all be built when the cases are listed, and stay in memory
// while the others are measured.
struct WorkbookCase {
    std::string what;
    std::function<std::vector<ZipMember>()> members;
    std::string outcome;  // the refusal, or the rows read
};

void PrintTo(const WorkbookCase& c, std::ostream* out)
{
    *out << c.what;
}

class HostileWorkbook : public testing::TestWithParam<WorkbookCase> {};

TEST_P(HostileWorkbook, IsReadOrRefusedAsItMustBeWithinBounds)
{
    // The archive is made before the measuring starts, so the cost of building and compressing it
    // is not counted against the reader.
    const std::optional<std::string> bytes = sheets::ZipArchiveBytes(GetParam().members());
    ASSERT_TRUE(bytes);
    const bounded_run::Cost cost = bounded_run::Measure([&bytes] { return Outcome(*bytes); });
    // Checked before the skip below, so a build with sanitizers still tests what is read or
    // refused and leaves out only the bounds.
    EXPECT_EQ(cost.result, GetParam().outcome);
    // TRASOL_SANITIZED is tested by an ordinary if, so it must always be defined as a value.
    // GTEST_SKIP returns from the test, and the bounds after it are not reached.
    if (TRASOL_SANITIZED)
        GTEST_SKIP() << "the sanitizers slow every access and keep freed memory back: read, but not measured";
    EXPECT_LT(cost.seconds, bounded_run::SecondsBound);
    EXPECT_LT(cost.peakMiB, bounded_run::PeakMiBBound);
}

// A few megabytes that unpack to a gibibyte are refused at once, the size the archive claims for the
// sheet being beyond the cap, and that without unpacking it.
TEST(HugeSheet, IsRefusedWithoutBeingUnpacked)
{
    // 1 << 30 is 1073741824 bytes, one gibibyte, sixteen times the 64 MiB a part may unpack to.
    const std::string bytes = inflating_workbook::XlsxOfSpaces(std::size_t{1} << 30);
    // Makes sure that the archive is small to store, under 8 MiB. An empty string, given when the
    // workbook cannot be made, would pass here but not give the reason expected below.
    ASSERT_LT(bytes.size(), 8u << 20);
    const bounded_run::Cost cost = bounded_run::Measure([&bytes] { return Outcome(bytes); });
    EXPECT_EQ(cost.result,
              "xl/worksheets/sheet1.xml unpacks to more than 64 MiB, more than any part of a workbook holds");
    if (TRASOL_SANITIZED)
        GTEST_SKIP() << "the sanitizers slow every access and keep freed memory back: read, but not measured";
    // These bounds belong to this test alone. Holding the sheet unpacked would take 1024 MiB,
    // eight times the memory allowed.
    EXPECT_LT(cost.seconds, 1.0);
    EXPECT_LT(cost.peakMiB, 128);
}

// The beginning of a worksheet's XML, before its rows.
std::string SheetStart()
{
    // Leaves sheetData and worksheet open; whoever uses it must add both closing tags.
    return "<worksheet xmlns=\"" + Main + "\"><sheetData>";
}

INSTANTIATE_TEST_SUITE_P(
    Parts, HostileWorkbook,
    testing::Values(
        WorkbookCase{"a sheet that unpacks beyond the cap",
                     [] {
                         // Member 3 is second.xml in the order Xlsx lists its parts, and it is the
                         // sheet the workbook names first. Padding first.xml would test nothing,
                         // since that sheet is not the one read.
                         std::vector<ZipMember> members = Xlsx("", "");
                         members[3].bytes = BeyondTheMemberCap(SheetStart(), "</sheetData></worksheet>");
                         return members;
                     },
                     "xl/worksheets/second.xml unpacks to more than 64 MiB, more than any part of a workbook holds"},
        WorkbookCase{"shared strings that unpack beyond the cap",
                     [] {
                         // The strings must not be empty here: Xlsx adds sharedStrings.xml only
                         // when it is given some, and without it there would be no member 4 to
                         // replace.
                         std::vector<ZipMember> members = Xlsx("", "<si/>");
                         members[4].bytes = BeyondTheMemberCap("<sst xmlns=\"" + Main + "\">", "</sst>");
                         return members;
                     },
                     "xl/sharedStrings.xml unpacks to more than 64 MiB, more than any part of a workbook holds"},
        WorkbookCase{"content that unpacks beyond the cap",
                     [] {
                         // Member 1 of an .ods archive is content.xml, after the media type.
                         std::vector<ZipMember> members = Ods("");
                         members[1].bytes = BeyondTheMemberCap("<office:document-content>", "</office:document-content>");
                         return members;
                     },
                     "content.xml unpacks to more than 64 MiB, more than any part of a workbook holds"},
        WorkbookCase{"a media type that unpacks beyond the cap",
                     [] {
                         // The media type still begins correctly and only runs on in spaces. A
                         // type too long to read is not reported by its size: the archive just
                         // counts as neither kind of workbook.
                         std::vector<ZipMember> members = Ods("");
                         members[0] = {"mimetype", BeyondTheMemberCap(members[0].bytes, "")};
                         return members;
                     },
                     "neither an .xlsx nor an .ods workbook"},
        WorkbookCase{"elements nested deeper than a workbook's",
                     [] { return Ods(OdsTable("<table:table-row>" + Repeated("<text:span>", 100'000))); },
                     "content.xml: elements nest more than 256 deep at line 1"}));

// 2147483647 is the largest 32-bit int, so adding a repeat to a row or column already counted
// would overflow it. Content repeated past an edge is refused, while empty rows and cells may run
// past it and leave nothing in the result.
INSTANTIATE_TEST_SUITE_P(
    OdsRepeats, HostileWorkbook,
    testing::Values(
        WorkbookCase{"a row of text repeated 2147483647 times",
                     [] {
                         return Ods(OdsTable("<table:table-row table:number-rows-repeated=\"2147483647\">" +
                                             TextCell("x") + "</table:table-row>"));
                     },
                     "content.xml: row 1048577 lies beyond the 1048576 rows of a sheet"},
        WorkbookCase{"a cell of text repeated 2147483647 times",
                     [] {
                         return Ods(OdsTable("<table:table-row>" +
                                             TextCell("x", " table:number-columns-repeated=\"2147483647\"") +
                                             "</table:table-row>"));
                     },
                     "content.xml: row 1 holds a cell beyond the 16384 columns of a sheet"},
        WorkbookCase{"2000000000 spaces in a cell",
                     [] { return Ods(OdsTable("<table:table-row>" + TextCell("<text:s text:c=\"2000000000\"/>") +
                                              "</table:table-row>")); },
                     "content.xml: the sheet's cells hold more than 16 MiB of text, more than any class list"},
        WorkbookCase{"a row of a hundred letters repeated to the sheet's last row",
                     [] {
                         // The rows just fit the sheet, so only their text can refuse them: 100
                         // letters in 1048576 rows make 100 MiB, against the 16 MiB allowed.
                         return Ods(OdsTable("<table:table-row table:number-rows-repeated=\"1048576\">" +
                                             TextCell(std::string(100, 'x')) + "</table:table-row>"));
                     },
                     "content.xml: the sheet's cells hold more than 16 MiB of text, more than any class list"},
        WorkbookCase{"empty rows and cells repeated 2147483647 times after the class list, as Calc repeats them",
                     [] {
                         // The empty cells start after "task" and the empty rows after row 1, so
                         // both repeats end far beyond the sheet. They are accepted because they
                         // hold nothing, and the row read keeps its single cell.
                         return Ods(OdsTable(
                             "<table:table-row>" + TextCell("task") +
                             "<table:table-cell table:number-columns-repeated=\"2147483647\"/></table:table-row>"
                             "<table:table-row table:number-rows-repeated=\"2147483647\">"
                             "<table:table-cell table:number-columns-repeated=\"2147483647\"/></table:table-row>"));
                     },
                     "1: task\n"},
        WorkbookCase{"two hundred thousand rows of empty cells each repeated to the sheet's last column",
                     [] {
                         // Written out, these rows would be 200'000 times 16384, more than three
                         // thousand million cells. Each stays within the sheet's width, so they
                         // must be read, and the bounds hold only if empty cells are not stored.
                         return Ods(OdsTable("<table:table-row>" + TextCell("task") + "</table:table-row>" +
                                             Repeated("<table:table-row><table:table-cell "
                                                      "table:number-columns-repeated=\"16384\"/></table:table-row>",
                                                      200'000)));
                     },
                     "1: task\n"}));

// A row without a number follows the one before it, so the row after 1048576 is 1048577 and the
// one after 2147483647 would overflow an int. Column letters count in base 26: XFD is 24 * 676 + 6
// * 26 + 4 = 16384, the last column, and XFE is one beyond. Twenty letters would overflow an int
// as well, yet must end in the same refusal.
INSTANTIATE_TEST_SUITE_P(
    XlsxCells, HostileWorkbook,
    testing::Values(
        WorkbookCase{"row 2147483647 and a row after it",
                     [] { return Xlsx("<row r=\"2147483647\"><c><v>1</v></c></row><row><c><v>2</v></c></row>", ""); },
                     "xl/worksheets/second.xml: row 2147483647 is not one of the 1048576 rows of a sheet"},
        WorkbookCase{"a row after the sheet's last",
                     [] { return Xlsx("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>", ""); },
                     "xl/worksheets/second.xml: row 1048577 is not one of the 1048576 rows of a sheet"},
        WorkbookCase{"row 0", [] { return Xlsx("<row r=\"0\"><c><v>1</v></c></row>", ""); },
                     "xl/worksheets/second.xml: row 0 is not one of the 1048576 rows of a sheet"},
        WorkbookCase{"a row numbered by no number",
                     [] { return Xlsx("<row r=\"2\"><c><v>1</v></c></row><row r=\"-3\"/>", ""); },
                     "xl/worksheets/second.xml: a row is numbered by no whole number after row 2"},
        WorkbookCase{"the last cell of the sheet",
                     [] { return Xlsx("<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>", ""); },
                     "1048576: " + std::string(16383, '|') + "7\n"},
        WorkbookCase{"a cell beyond the sheet's last column",
                     [] { return Xlsx("<row r=\"4\"><c r=\"XFE4\"><v>1</v></c></row>", ""); },
                     "xl/worksheets/second.xml: row 4 holds a cell beyond the 16384 columns of a sheet"},
        WorkbookCase{"a cell whose reference has more letters than a column's",
                     [] { return Xlsx("<row r=\"4\"><c r=\"AAAAAAAAAAAAAAAAAAAA4\"><v>1</v></c></row>", ""); },
                     "xl/worksheets/second.xml: row 4 holds a cell beyond the 16384 columns of a sheet"},
        WorkbookCase{"rows as wide as the widest holding more cells than a class list",
                     [] {
                         // One cell in column XFD makes the table 16384 wide, and the 64 rows
                         // after it count at that width though each holds one cell. 64 rows would
                         // make exactly 1048576 cells; 65 make 1064960 and pass the limit.
                         return Xlsx("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>" +
                                         Repeated("<row><c><v>1</v></c></row>", 64),
                                     "");
                     },
                     "xl/worksheets/second.xml: the rows and columns the sheet uses hold more than 1048576 cells, "
                     "more than any class list"},
        WorkbookCase{"a shared string the workbook does not hold",
                     [] {
                         // Indexes start at 0, so with two strings A3 finds "b" at index 1 and B3
                         // asks for index 2, the first that is not there.
                         return Xlsx("<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c><c r=\"B3\" t=\"s\"><v>2</v></c></row>",
                                     "<si><t>a</t></si><si><t>b</t></si>");
                     },
                     "xl/worksheets/second.xml: cell B3 refers to shared string 2, which the workbook does not hold "
                     "(it holds 2)"},
        WorkbookCase{"a shared string by no index",
                     [] { return Xlsx("<row r=\"5\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v></v></c></row>", "<si/>"); },
                     "xl/worksheets/second.xml: cell B5 refers to a shared string by no index"},
        WorkbookCase{"more shared strings than a class list's cells",
                     [] { return Xlsx("", Repeated("<si/>", sheets::SheetCellLimit + 1)); },
                     "xl/sharedStrings.xml: the workbook holds more than 1048576 shared strings"},
        WorkbookCase{"more cell formats than Excel has",
                     [] {
                         // One format more than the limit, 65537 in all, so a workbook with
                         // exactly 65536 is not what is refused.
                         return WithStyles(Xlsx("", ""), "<cellXfs>" + Repeated("<xf/>", sheets::CellFormatLimit + 1) +
                                                             "</cellXfs>");
                     },
                     "xl/styles.xml: the workbook's styles hold more than 65536 cell formats"},
        WorkbookCase{"more number formats than Excel has",
                     [] {
                         std::string formats;
                         // The loop includes the limit itself and so makes 65537 formats, from 0
                         // to 65536. Each has an id of its own, so they stay that many even if
                         // counted by id.
                         for (std::size_t id = 0; id <= sheets::CellFormatLimit; ++id)
                             formats += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"0\"/>";
                         return WithStyles(Xlsx("", ""), "<numFmts>" + formats + "</numFmts>");
                     },
                     "xl/styles.xml: the workbook's styles hold more than 65536 number formats"}));

}  // namespace
