// A CSV batch file's bytes as UTF-8, as spreadsheets save them: UTF-8 with or without a byte-order mark,
// or Windows-1250.

#include <string>

#include <gtest/gtest.h>

#include "sheets/csv_text.h"

namespace {

using sheets::CsvTextAsUtf8;
using sheets::IsUtf8;

// "Łukasz Żółć;Gęś" in Windows-1250 and in UTF-8, the byte values taken from the code page's table.
const std::string Windows1250Name = "\xA3ukasz \xAF\xF3\xB3\xE6;G\xEA\x9C";
// Each Polish letter takes one byte above and two here: Ł is A3 in Windows-1250 and C5 81 in
// UTF-8.
const std::string Utf8Name = "\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87;G\xC4\x99\xC5\x9B";

TEST(CsvText, KeepsUtf8AndDropsItsByteOrderMark)
{
    EXPECT_EQ(CsvTextAsUtf8(Utf8Name), Utf8Name);
    // Only the three bytes of the mark go; the CR LF at the end stays as it was.
    EXPECT_EQ(CsvTextAsUtf8("\xEF\xBB\xBF" + Utf8Name + "\r\n"), Utf8Name + "\r\n");
    EXPECT_EQ(CsvTextAsUtf8("task,xA\n"), "task,xA\n");
    EXPECT_EQ(CsvTextAsUtf8(""), "");
}

TEST(CsvText, ReadsBytesThatAreNotUtf8AsWindows1250)
{
    // The leading A3 is a continuation byte in UTF-8 and can't start a character, which rules
    // UTF-8 out.
    EXPECT_EQ(CsvTextAsUtf8(Windows1250Name), Utf8Name);
    // One such name decides the encoding for the whole text, while the ASCII around it comes out
    // unchanged.
    EXPECT_EQ(CsvTextAsUtf8("task;save\r\n1;" + Windows1250Name + ".txt\r\n"), "task;save\r\n1;" + Utf8Name + ".txt\r\n");
}

struct Utf8Case {
    const char* what;
    std::string bytes;
    bool utf8;
};

void PrintTo(const Utf8Case& c, std::ostream* out)
{
    *out << c.what;
}

class Utf8Check : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, TellsWellFormedUtf8)
{
    EXPECT_EQ(IsUtf8(GetParam().bytes), GetParam().utf8);
}

// The false rows include sequences with the right bit patterns but forbidden values: C0 AF is a
// slash (2F) padded to two bytes, ED A0 80 would be U+D800, and F4 90 80 80 would be U+110000, one
// past the last code point. In the final row F3 announces four bytes and B3 could continue it, but
// the text ends there.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Check,
    testing::Values(Utf8Case{"ASCII", "task,xA", true}, Utf8Case{"two bytes", "\xC5\x81", true},
                    Utf8Case{"three bytes", "\xE2\x82\xAC", true}, Utf8Case{"four bytes", "\xF0\x9F\x98\x80", true},
                    Utf8Case{"the last code point", "\xF4\x8F\xBF\xBF", true},
                    Utf8Case{"a lone continuation byte", "a\x80", false},
                    Utf8Case{"a sequence cut short", "\xC5", false}, Utf8Case{"a sequence cut short inside", "\xE2\x82z", false},
                    Utf8Case{"an overlong slash", "\xC0\xAF", false}, Utf8Case{"an overlong three bytes", "\xE0\x80\xAF", false},
                    Utf8Case{"a surrogate", "\xED\xA0\x80", false}, Utf8Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
                    Utf8Case{"a byte never in UTF-8", "\xFF", false},
                    Utf8Case{"Windows-1250 ó then ł", "\xF3\xB3", false}));

}  // namespace
