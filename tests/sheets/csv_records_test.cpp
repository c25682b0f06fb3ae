// The batch file's CSV: fields, quotes, line ends, and the line each record starts on.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sheets/csv_records.h"
#include "sheets/sheet_limits.h"

namespace {

using namespace std::string_literals;
using sheets::CsvRecord;
using sheets::ReadCsvRecords;
using testing::ElementsAre;
using testing::IsEmpty;

// The part of a CsvRecord that most tests compare. Read checks the error itself, and the quoted
// flags have a test of their own.
struct ReadRecord {
    int line;
    std::vector<std::string> fields;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a record in a failure
// message.
void PrintTo(const ReadRecord& r, std::ostream* out)
{
    *out << "line " << r.line << ": " << testing::PrintToString(r.fields);
}

// The records of a text that is not refused as a whole.
std::vector<CsvRecord> Records(std::string_view text, char separator)
{
    // Not const, so that the move below really moves the records out; from a const variant it
    // would copy them.
    auto read = ReadCsvRecords(text, separator);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        // ADD_FAILURE marks the test failed but doesn't leave it, so an empty list is returned for
        // the caller to go on with.
        ADD_FAILURE() << *refusal;
        return {};
    }
    return std::get<std::vector<CsvRecord>>(std::move(read));
}

// Reads comma-separated text in which every record is expected to be sound. A record with an error
// fails the test but is still listed, so the comparison that follows shows it too.
std::vector<ReadRecord> Read(const std::string& text)
{
    std::vector<ReadRecord> records;
    for (const CsvRecord& record : Records(text, ',')) {
        EXPECT_EQ(record.error, "") << "line " << record.line;
        records.push_back({record.line, record.fields});
    }
    return records;
}

// The empty description lets gMock build one from the matcher's name and its arguments.
MATCHER_P2(Record, line, fields, "")
{
    return arg.line == line && arg.fields == std::vector<std::string>(fields);
}

using Fields = std::vector<std::string>;

TEST(CsvRecords, SplitsFieldsAtCommasAndRecordsAtLineEnds)
{
    EXPECT_THAT(Read("task,xA\n1,5\n"), ElementsAre(Record(1, Fields{"task", "xA"}), Record(2, Fields{"1", "5"})));
    // CR LF as a spreadsheet writes it, and no line end after the last record.
    EXPECT_THAT(Read("task,xA\r\n1,5\r\n2,6"),
                ElementsAre(Record(1, Fields{"task", "xA"}), Record(2, Fields{"1", "5"}), Record(3, Fields{"2", "6"})));
    // Empty fields at either end and between.
    EXPECT_THAT(Read(",a,,\n"), ElementsAre(Record(1, Fields{"", "a", "", ""})));
}

TEST(CsvRecords, KeepsBlanksAndLoneCarriageReturnsAsTheFieldsText)
{
    // Only a carriage return directly before a line feed belongs to the line end: the one after 5
    // is followed by a comma and stays in the field, the one after x is dropped.
    EXPECT_THAT(Read(" 1 ,\t5\r,x\r\n"), ElementsAre(Record(1, Fields{" 1 ", "\t5\r", "x"})));
}

TEST(CsvRecords, ReadsQuotedFieldsWithCommasQuotesAndLineEnds)
{
    // A doubled quote inside quotes stands for one quote character, and a pair of quotes with
    // nothing between is an empty field.
    EXPECT_THAT(Read("\"1,5\",\"say \"\"x\"\"\",\"\"\n"), ElementsAre(Record(1, Fields{"1,5", "say \"x\"", ""})));
    // A quoted line end belongs to the field, and the lines it spans are counted.
    EXPECT_THAT(Read("\"a\nb\r\nc\",d\r\ne\n"),
                ElementsAre(Record(1, Fields{"a\nb\r\nc", "d"}), Record(4, Fields{"e"})));
    // A quote inside an unquoted field is only a character.
    EXPECT_THAT(Read("a\"b,c\"\n"), ElementsAre(Record(1, Fields{"a\"b", "c\""})));
}

TEST(CsvRecords, SkipsAByteOrderMarkAndRecordsWithNothingInThem)
{
    EXPECT_THAT(Read("\xEF\xBB\xBFtask\n\n1\n,,\r\n\r\n2\n"),
                ElementsAre(Record(1, Fields{"task"}), Record(3, Fields{"1"}), Record(6, Fields{"2"})));
    EXPECT_THAT(Read(""), IsEmpty());
    // A text of nothing but empty records gives the same empty list as an empty text.
    EXPECT_THAT(Read("\n,\n"), IsEmpty());
    // A byte-order mark anywhere else is text.
    EXPECT_THAT(Read("a\n\xEF\xBB\xBF" "b\n"), ElementsAre(Record(1, Fields{"a"}), Record(2, Fields{"\xEF\xBB\xBF" "b"})));
}

TEST(CsvRecords, SplitsAtTheSeparatorGivenAndTellsQuotedFields)
{
    // With a semicolon as separator the comma is plain text, so 5,5 stays one field without
    // quotes.
    const std::vector<CsvRecord> records = Records("task;xA;\"a;b\"\r\n1;5,5;\"2,5\"\r\n", ';');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0].fields, ElementsAre("task", "xA", "a;b"));
    EXPECT_THAT(records[1].fields, ElementsAre("1", "5,5", "2,5"));
    // The quoted flags run parallel to the fields and tell the quoted 2,5 from the unquoted 5,5,
    // which the field texts alone can't.
    EXPECT_THAT(records[1].quoted, ElementsAre(false, false, true));
}

struct SeparatorCase {
    std::string what;
    std::string text;
    char separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* out)
{
    *out << c.what;
}

class Separator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(Separator, IsTheOneTheHeaderLineHoldsMost)
{
    EXPECT_EQ(sheets::CsvSeparator(GetParam().text), GetParam().separator);
}

// A comma is the answer when no separator occurs in the header, and also on a tie, as with one
// semicolon and one comma in a;b,c. The header is the first record, not the first physical line:
// in the quoted line end case, both semicolons come after the line feed inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, Separator,
    testing::Values(SeparatorCase{"commas", "task,xA,yA\n1,\"5,5\",2\n", ','},
                    SeparatorCase{"semicolons", "task;xA;yA\r\n1;5,5;2\r\n", ';'},
                    SeparatorCase{"tabs", "task\txA\tyA\n1\t5,5\t2\n", '\t'},
                    SeparatorCase{"after a byte-order mark and blank lines", "\xEF\xBB\xBF\r\n\ntask;xA\n", ';'},
                    SeparatorCase{"a note with a comma in a semicolon header", "task;xA;yA;uwagi, notatki\n", ';'},
                    SeparatorCase{"a note with a semicolon in a comma header", "task,xA,yA,uwagi; notatki\n", ','},
                    SeparatorCase{"separators inside quotes", "\"a;b;c\",x,y\n", ','},
                    SeparatorCase{"a quoted line end", "\"a\nb\";c;d\n", ';'},
                    SeparatorCase{"only the first line counts", "task\n1;2;3\n", ','},
                    SeparatorCase{"as many of each", "a;b,c\n", ','},
                    SeparatorCase{"empty text", "", ','}));

// Each text starts with a sound one-field header, so the broken record is the second one read and
// its line is 2.
struct BrokenCase {
    std::string what;
    std::string text;
    int line;  // of the broken record
    std::string error;
    std::vector<std::string> after;  // the first field of each record read after it
};

void PrintTo(const BrokenCase& c, std::ostream* out)
{
    *out << c.what;
}

class BrokenRecord : public testing::TestWithParam<BrokenCase> {};

// A broken record is reported on its own line; reading goes on with the next line.
TEST_P(BrokenRecord, IsReportedAndTheNextLineReadOn)
{
    const std::vector<CsvRecord> records = Records(GetParam().text, ',');
    // An assertion that leaves the test, because the lines below index the first two records.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].error, "");
    EXPECT_EQ(records[1].line, GetParam().line);
    EXPECT_EQ(records[1].error, GetParam().error);
    std::vector<std::string> after;
    for (std::size_t i = 2; i < records.size(); ++i) {
        EXPECT_EQ(records[i].error, "");
        after.push_back(records[i].fields.front());
    }
    EXPECT_EQ(after, GetParam().after);
}

// The s suffix on the NUL case keeps the whole literal; a plain literal would end at the NUL,
// after 1,a. The quote that is never closed takes in the rest of the text, so no record follows
// it. In the last case 80,000 commas make 80,001 fields, well over the 16384 allowed, and are
// still reported as a single broken record.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenRecord,
    testing::Values(
        BrokenCase{"text after a closing quote", "h\n\"1\"5,x,y\nnext\n", 2, "text after the closing quote of field 1",
                   {"next"}},
        BrokenCase{"text after a later field's closing quote", "h\r\n1,\"2\" ,3\r\nnext\r\n", 2,
                   "text after the closing quote of field 2", {"next"}},
        BrokenCase{"a NUL character", "h\n1,a\0b,3\nnext\n"s, 2, "a field holds a NUL character", {"next"}},
        BrokenCase{"a quote never closed", "h\n2,\"3\n4\n", 2, "a quoted field is not closed", {}},
        BrokenCase{"more fields than a sheet has columns", "h\n1" + std::string(80'000, ',') + "\nnext\n", 2,
                   "more than 16384 fields, more columns than a sheet has", {"next"}}));

// The boundary from the allowed side: one separator fewer than the limit makes exactly as many
// fields as the limit, and the record is accepted.
TEST(CsvRecords, ReadsARecordOfAsManyFieldsAsASheetHasColumns)
{
    const std::vector<CsvRecord> records = Records("1" + std::string(sheets::SheetColumnLimit - 1, ',') + "\n", ',');
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].error, "");
    EXPECT_EQ(records[0].fields.size(), sheets::SheetColumnLimit);
}

// A class list is refused as a whole once its fields outnumber the cells the reader holds, at the line
// that goes beyond them.
TEST(CsvRecords, RefusesATextOfMoreFieldsThanAClassListHas)
{
    std::string text;
    for (std::size_t i = 0; i < sheets::SheetCellLimit / 2; ++i)
        text += "a,b\n";
    // Two fields on each of SheetCellLimit / 2 lines fill the limit exactly, which is still
    // accepted.
    EXPECT_EQ(Records(text, ',').size(), sheets::SheetCellLimit / 2);
    EXPECT_EQ(std::get<std::string>(ReadCsvRecords(text + "\n\nc\n", ',')),
              "line 524291: the table holds more than 1048576 fields, more than any class list");
}

}  // namespace
