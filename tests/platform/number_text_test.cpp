/*
 * Fixes which texts of a dialog's field read as numbers and how numbers are written back. Reading
 * is checked by tables that pair a text with its value, or with nothing where it must be refused.
 * Writing is checked against fixed strings and against the C library's own output, and a round
 * trip joins the two directions.
 */
#include "platform/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FieldCase {
    std::string text;
    std::optional<double> value;  // nothing: refused
};

// Found by GoogleTest through the argument's type. The quotes make leading and trailing blanks
// visible in a failure.
void PrintTo(const FieldCase& field, std::ostream* out)
{
    *out << '"' << field.text << '"';
}

class DoubleField : public testing::TestWithParam<FieldCase> {};

TEST_P(DoubleField, ReadsAsTheDialogsRead)
{
    // Compares exactly, without a tolerance; two empty optionals are equal, so a refused text
    // matches a case without a value.
    EXPECT_EQ(ParseDouble(GetParam().text), GetParam().value);
}

// After the three characters of "1.5" these fill the field to 31, so a following "x" is the 32nd
// and goes unseen. With 27 blanks the "x" is the 31st and the text is refused.
const std::string Blanks28(28, ' ');

// Several texts come to zero, and their first character after the blanks decides: "0.1e-330"
// begins with 0 and is accepted, while "1e-400", "-0.1e-330", "-0" and ".0" do not and are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleField,
    testing::Values(
        // Accepted.
        FieldCase{"1.5", 1.5}, FieldCase{"  1.5\t ", 1.5}, FieldCase{"\t1.5", 1.5}, FieldCase{"15e-1", 1.5},
        FieldCase{"15E-1", 1.5}, FieldCase{"0.15e+1", 1.5}, FieldCase{"+1.5", 1.5}, FieldCase{"-1.5", -1.5},
        FieldCase{"1.", 1.0}, FieldCase{".5", 0.5}, FieldCase{"-.5", -0.5}, FieldCase{"400.0", 400.0},
        FieldCase{"0", 0.0}, FieldCase{"0.0", 0.0}, FieldCase{"00", 0.0}, FieldCase{"0e7", 0.0},
        FieldCase{"0.1", 0.1}, FieldCase{"1e308", 1e308}, FieldCase{"1e-310", 1e-310},
        // Below the least double a number reads as zero, and a zero must begin with the digit 0.
        FieldCase{"0.1e-330", 0.0}, FieldCase{"05e-999999999999", 0.0},
        // A field is read through 31 characters: what follows them is not seen.
        FieldCase{"1.5" + Blanks28 + "x", 1.5}, FieldCase{"1.5" + Blanks28 + "ą", 1.5},
        FieldCase{"12345678901234567890123456789012345", 1234567890123456789012345678901.0},
        // Refused.
        FieldCase{"1,5", {}}, FieldCase{"", {}}, FieldCase{"   ", {}}, FieldCase{"-0", {}}, FieldCase{"+0", {}},
        FieldCase{".0", {}}, FieldCase{"-0.0", {}}, FieldCase{" .0e5", {}}, FieldCase{"inf", {}},
        FieldCase{"INF", {}}, FieldCase{"-infinity", {}}, FieldCase{"nan", {}}, FieldCase{"0x10", {}},
        FieldCase{"0x1p3", {}}, FieldCase{"1e", {}}, FieldCase{"1e+", {}}, FieldCase{"e5", {}}, FieldCase{".", {}},
        FieldCase{"+", {}}, FieldCase{"--1", {}}, FieldCase{"1.5x", {}}, FieldCase{"1 5", {}}, FieldCase{"1.5.", {}},
        FieldCase{"\n1.5", {}}, FieldCase{"1.5\n", {}}, FieldCase{"1e400", {}}, FieldCase{"-1e400", {}},
        FieldCase{"1e-400", {}}, FieldCase{"-0.1e-330", {}}, FieldCase{"1.5" + std::string(27, ' ') + "x", {}},
        FieldCase{"1.5" + std::string(27, ' ') + "ą", {}}, FieldCase{"١", {}}));

TEST(FieldReadsWhole, WhereNothingButBlanksFollowsTheFirst31Characters)
{
    EXPECT_TRUE(FieldReadsWhole(""));
    EXPECT_TRUE(FieldReadsWhole(std::string(31, '7')));
    EXPECT_TRUE(FieldReadsWhole(std::string(31, '7') + " \t "));
    // Counted in characters, not bytes: 31 two-byte letters are read whole.
    std::string letters;
    // 31 letters of two bytes make 62 bytes, so a limit counted in bytes would fail here.
    for (int i = 0; i < 31; ++i)
        letters += "ą";
    EXPECT_TRUE(FieldReadsWhole(letters));
    EXPECT_FALSE(FieldReadsWhole(letters + "ą"));
    EXPECT_FALSE(FieldReadsWhole(std::string(32, '7')));
    // The exponent lies beyond the 31st character: cut there, the text would read as 4 instead of
    // 400.
    EXPECT_FALSE(FieldReadsWhole("4.000000000000000000000000000000e2"));
    // Leading blanks count towards the 31, so the digit is the 32nd character.
    EXPECT_FALSE(FieldReadsWhole(std::string(31, ' ') + "1"));
    // A line break is not a blank, unlike the space and the tab above.
    EXPECT_FALSE(FieldReadsWhole(std::string(31, '7') + "\n"));
}

struct IntCase {
    std::string text;
    std::optional<int> value;
};

void PrintTo(const IntCase& field, std::ostream* out)
{
    *out << '"' << field.text << '"';
}

class IntField : public testing::TestWithParam<IntCase> {};

TEST_P(IntField, ReadsAsTheDialogsRead)
{
    EXPECT_EQ(ParseInt(GetParam().text), GetParam().value);
}

// Numbers just outside the range of int are refused, not clamped: 2147483647 reads, 2147483648
// does not. A zero must begin with the digit 0 here too, and forms a double may take, such as
// "1e2" and "3.", are refused. In the last case "3" and 30 blanks fill the 31 characters, so the
// "x" is not seen.
INSTANTIATE_TEST_SUITE_P(Table, IntField,
                         testing::Values(IntCase{"7", 7}, IntCase{" -12\t", -12}, IntCase{"+3", 3},
                                         IntCase{"007", 7}, IntCase{"0", 0}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", std::numeric_limits<int>::min()},
                                         IntCase{"2147483648", {}}, IntCase{"-2147483649", {}},
                                         IntCase{"99999999999999999999", {}}, IntCase{"1.0", {}},
                                         IntCase{"1e2", {}}, IntCase{"-0", {}}, IntCase{"+0", {}}, IntCase{"", {}},
                                         IntCase{"0x1", {}}, IntCase{"3.", {}}, IntCase{"1,", {}},
                                         IntCase{std::string("3").append(30, ' ').append("x"), 3}));

// The C library's "%.15g" in the C locale, whatever the process's locale is.
std::string PrintfG15(double value)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    // Changes the locale of the calling thread only. The previous one must be back in place before
    // c is freed, as a locale in use must not be.
    const locale_t previous = uselocale(c);
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    uselocale(previous);
    freelocale(c);
    return text;
}

TEST(DoubleText, WritesAsPrintfG15)
{
    EXPECT_EQ(DoubleText(400.0), "400");
    EXPECT_EQ(DoubleText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(DoubleText(1e20), "1e+20");
    EXPECT_EQ(DoubleText(1e-5), "1e-05");
    EXPECT_EQ(DoubleText(-0.0), "-0");

    // Values at the edges of the format: the least and the greatest double, and the step from
    // plain digits to an exponent. 999999999999999 has 15 digits and is written out, while
    // 9999999999999995 has 16 and rounds to "1e+16".
    const double special[] = {0.0, 0.1, 1.5, -2.75, 123456789012345678.0, 999999999999999.0, 9999999999999995.0,
                              1e-300, 5e-324, 1.7976931348623157e308, 0.000123456789012345678};
    for (double value : special)
        EXPECT_EQ(DoubleText(value), PrintfG15(value)) << value;
    // A fixed seed, so that a failure can be repeated.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes run from zero up to 10 × 2^40, about 1.1e13, with either sign.
        const double value = std::ldexp(mantissa(random), exponent(random));
        ASSERT_EQ(DoubleText(value), PrintfG15(value)) << value;
    }
}

TEST(DoubleText, WhatIsWrittenReadsBackToTheSameText)
{
    // Texts are compared, not doubles, since 15 digits can lose the last bits: 2.0 / 3.0 is
    // written as 0.666666666666667, which reads as a slightly different number but is written the
    // same again.
    for (double value : {400.0, 0.1, -1.5, 1e20, 1e-5, 2.0 / 3.0}) {
        const std::optional<double> read = ParseDouble(DoubleText(value));
        // Stops the test here, because the next line dereferences the value.
        ASSERT_TRUE(read) << value;
        EXPECT_EQ(DoubleText(*read), DoubleText(value));
    }
}

TEST(IntText, WritesAsPrintfD)
{
    EXPECT_EQ(IntText(1), "1");
    EXPECT_EQ(IntText(-17), "-17");
    // The magnitude, 2147483648, does not fit in an int, so negating the value before writing its
    // digits would overflow.
    EXPECT_EQ(IntText(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(IntegerRangeMessage, FillsBothPlaceholders)
{
    EXPECT_EQ(IntegerRangeMessage(1, 4), "Please enter an integer between 1 and 4.");
    EXPECT_EQ(IntegerRangeMessage(-5, 10), "Please enter an integer between -5 and 10.");
}

}  // namespace
}  // namespace platform
