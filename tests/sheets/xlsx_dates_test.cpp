// Dates in .xlsx workbooks: which number formats show one, and the date a day number stands for.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "sheets/xlsx_dates.h"

namespace {

// Two tables feed two parameterized tests, so a row that fails is reported by itself. The first
// table asks IsDateFormatCode whether a format code shows a date or a time; the second compares
// the text SerialDateText makes of a day number. GoogleTest finds the PrintTo beside each row type
// by argument-dependent lookup and names the row with it.
struct FormatCase {
    const char* code;
    bool date;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.code;
}

class DateFormatCode : public testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatCode, ShowsADateOrATimeOrNot)
{
    EXPECT_EQ(sheets::IsDateFormatCode(GetParam().code), GetParam().date) << GetParam().code;
}

// Several rows that are no date still hold a d: in quotes, after a backslash or in the colour
// [Red]. Brackets alone decide nothing, since [h] counts as a time.
INSTANTIATE_TEST_SUITE_P(
    Table, DateFormatCode,
    testing::Values(FormatCase{"d/mm/yyyy", true}, FormatCase{"[$-415]d mmmm yyyy", true}, FormatCase{"hh:mm", true},
                    FormatCase{"[h]:mm:ss", true}, FormatCase{"YYYY-MM-DD", true}, FormatCase{"General", false},
                    FormatCase{"0.00", false}, FormatCase{"0.00E+00", false}, FormatCase{"#,##0.00\\ [$z\u0142-415]", false},
                    FormatCase{"[Red]0.00", false}, FormatCase{"0\" dni\"", false}, FormatCase{"0\\d", false},
                    FormatCase{"@", false}, FormatCase{"_-* #,##0_-", false}));

struct SerialCase {
    // Text rather than a number, so that a row can also hold "x".
    const char* serial;
    bool from1904;
    const char* text;
};

void PrintTo(const SerialCase& c, std::ostream* out)
{
    *out << c.serial << (c.from1904 ? " from 1904" : "");
}

class SerialDate : public testing::TestWithParam<SerialCase> {};

// Figures from LibreOffice Calc (46147 for 2026-05-05) and from the calendar: 1899-12-30 plus the days.
TEST_P(SerialDate, IsTheDateAndTimeItStandsFor)
{
    EXPECT_EQ(sheets::SerialDateText(GetParam().serial, GetParam().from1904), GetParam().text);
}

// Times come to the nearest second: .99998 of 86400 is 86398.27, so 23:59:58, while .9999999 is
// 86399.99, which carries into the next day. Input below zero, past 9999-12-31 or not a number
// comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, SerialDate,
    testing::Values(SerialCase{"46147", false, "2026-05-05"}, SerialCase{"46147.5", false, "2026-05-05T12:00:00"},
                    SerialCase{"1", false, "1899-12-31"}, SerialCase{"0", true, "1904-01-01"},
                    SerialCase{"44621", false, "2022-03-01"}, SerialCase{"44620.99998", false, "2022-02-28T23:59:58"},
                    SerialCase{"44620.9999999", false, "2022-03-01"}, SerialCase{"2958465", false, "9999-12-31"},
                    SerialCase{"3E6", false, "3E6"}, SerialCase{"-1", false, "-1"}, SerialCase{"x", false, "x"}));

}  // namespace
