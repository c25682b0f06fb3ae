#include "engine/format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, WritesTextOfAnyLength)
{
    EXPECT_EQ(Format("V(%i) = %f\t%f [kV]", 3, -63.5, 110.0), "V(3) = -63.500000\t110.000000 [kV]");
    const std::string huge = Format("%f", 1e300);
    // 1e300 has 301 digits before the point; the point and six decimals add 7.
    EXPECT_EQ(huge.size(), 301u + 7);
    EXPECT_EQ(huge.substr(0, 5), "10000");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(FormatNumber, AppliesARunTimeFormatToOneDouble)
{
    EXPECT_EQ(FormatNumber("%1.0f", -5.0), "-5");
    // 0.25 is exact in binary and so a true tie, which goes to the even digit.
    EXPECT_EQ(FormatNumber("%2.1f", 0.25), "0.2");
    EXPECT_EQ(FormatNumber("%1.0f", std::numeric_limits<double>::infinity()), "inf");
}

std::string CLibrary(const std::string& format, double value)
{
    char text[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(text, sizeof text, format.c_str(), value);
#pragma GCC diagnostic pop
    return length < 0 ? std::string("(error)") : std::string(text, static_cast<std::size_t>(length));
}

// Values where a formatter goes wrong: signed zeros and not-a-numbers, infinities, the ends of the range,
// subnormals, exact ties at the decimals printed (glibc rounds them to even), values just beside a carry
// into a new digit, and the switches of "%g" between fixed and exponent form.
std::vector<double> HardValues()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> values = {0.0, -0.0, nan, -nan, inf, -inf,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon(),
                                  0.5, 1.5, 2.5, -0.5, -2.5, 0.125, 0.375, -0.625, 0.05, 0.15, 0.25, 0.35, 1e-5,
                                  9.5, 99.5, 999999.5, 0.0001, 0.00001, 123456.0, 1234567.0, 1e15, 1e16, 1e17,
                                  1e21, 1e22, 1e23, 9007199254740993.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3,
                                  9.9999995, 9.99999949, 0.99999995, 999999.4999, 99999.95, 0.00009999995,
                                  -63.5, 110.0, 400.0 / std::sqrt(3.0), 1.8, 5.0e-11, -3.2e-7,
                                  // about 2⁵³, and about 2⁶⁴ millionths and 2⁶⁴ hundred-quadrillionths
                                  9007199254740991.0, 9007199254740991.5, 9007199254740992.0, 4503599627370495.5,
                                  18446744073709.55, 18446744073709.56, 184.4674407370955, 184.4674407370956};
    for (double scale = 1e-12; scale < 1e12; scale *= 10) {
        for (int k = 1; k < 64; ++k)
            values.push_back(scale * k / 16);  // ties at many decimals
    }
    return values;
}

// Random doubles: one half any bit pattern (every exponent, not-a-numbers with payloads), the other
// magnitudes such as a report holds (fields of 1e-3 to 1e3 kV/m, charges of 1e-9 C/m).
std::vector<double> RandomValues()
{
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    return values;
}

// Every number format of the reports, the charts' axes and the profiles, beside a few they may come to use.
const char* const NumberFormats[] = {"%f",    "%.0f", "%.1f", "%.2f",  "%.4f", "%g",    "%.17g", "%.15g", "%.0g",
                                     "%.3g",  "%e",   "%.0e", "%.3e",  "%1.0f", "%2.1f", "%12.3f", "%10g", "%.40f",
                                     "%.12e", "%3.0f", "%.10f", "%.17f", "%.18f"};

class FormatLikeCLibrary : public testing::TestWithParam<const char*> {};

TEST_P(FormatLikeCLibrary, WritesTheSameBytesAsSnprintf)
{
    const std::string format = GetParam();
    int mismatches = 0;
    for (const auto& values : {HardValues(), RandomValues()}) {
        for (double value : values) {
            const std::string expected = CLibrary(format, value);
            const std::string written = FormatNumber(format, value);
            if (written != expected && ++mismatches <= 5) {
                ADD_FAILURE() << format << " of " << std::hexfloat << value << ": \"" << written
                              << "\", the C library writes \"" << expected << "\"";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(ReportFormats, FormatLikeCLibrary, testing::ValuesIn(NumberFormats));

// A fixed-point number written into a buffer, for a line put together by hand: the bytes "%.*f" writes.
TEST(WriteFixed, WritesTheSameBytesAsSnprintf)
{
    int mismatches = 0;
    for (const int precision : {0, 1, 2, 6, 17, 18, 40}) {
        for (const auto& values : {HardValues(), RandomValues()}) {
            for (double value : values) {
                char expected[512];
                const int length = std::snprintf(expected, sizeof expected, "%.*f", precision, value);
                char written[FixedTextRoom + 1];
                written[FixedTextRoom] = '#';
                const char* end = WriteFixed(written, value, precision);
                const std::string text(written, static_cast<std::size_t>(end - written));
                const bool same = text == std::string(expected, static_cast<std::size_t>(length));
                if ((!same || written[FixedTextRoom] != '#') && ++mismatches <= 5) {
                    ADD_FAILURE() << "%." << precision << "f of " << std::hexfloat << value << ": \"" << text
                                  << "\", the C library writes \"" << expected << "\"";
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Format, WritesWholeReportLinesAsTheCLibraryDoes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Line {
        std::string written;
        std::string expected;
    };
    char expected[512];
    std::vector<Line> lines;
    auto add = [&](std::string written, int length) {
        lines.push_back({std::move(written), std::string(expected, static_cast<std::size_t>(length))});
    };
    add(Format("przewód nr %i: x = %f [m] y = %f [m] r = %f [m]\r\n", -12, -0.0, 1e300, 0.014),
        std::snprintf(expected, sizeof expected, "przewód nr %i: x = %f [m] y = %f [m] r = %f [m]\r\n", -12, -0.0,
                      1e300, 0.014));
    add(Format("Q(%i) = %g\t%g [C/m]\r\n", 2147483647, -nan, 5.5e-9),
        std::snprintf(expected, sizeof expected, "Q(%i) = %g\t%g [C/m]\r\n", 2147483647, -nan, 5.5e-9));
    add(Format("%zu row%s done, %zu failed%s, %.2f s", std::size_t{18446744073709551615u}, "s", std::size_t{0}, "",
               0.125),
        std::snprintf(expected, sizeof expected, "%zu row%s done, %zu failed%s, %.2f s",
                      std::size_t{18446744073709551615u}, "s", std::size_t{0}, "", 0.125));
    add(Format("%s faza %c %u%% %d", "; ", 'B', 4294967295u, -2147483647 - 1),
        std::snprintf(expected, sizeof expected, "%s faza %c %u%% %d", "; ", 'B', 4294967295u, -2147483647 - 1));
    // Conversions left to the C library: flags, hexadecimal, a run-time precision, a width on a text.
    add(Format("U+%04X %-6.1f|%+g %.*s|%5s|%05i", 0x1Fu, 2.25, 0.5, 3, "abcdef", "ab", -42),
        std::snprintf(expected, sizeof expected, "U+%04X %-6.1f|%+g %.*s|%5s|%05i", 0x1Fu, 2.25, 0.5, 3, "abcdef",
                      "ab", -42));
    add(Format("%.2f then %#x", 1.005, 255u), std::snprintf(expected, sizeof expected, "%.2f then %#x", 1.005, 255u));
    for (const Line& line : lines)
        EXPECT_EQ(line.written, line.expected);
}

TEST(Format, AppendsToTheTextItIsGiven)
{
    std::string text = "Tor 1";
    AppendFormat(text, ", U = %.0f [kV]%s", 399.5, "\r\n");
    AppendFormat(text, "%X", 3054u);  // left to the C library, after the text before it
    EXPECT_EQ(text, "Tor 1, U = 400 [kV]\r\nBEE");
}

}  // namespace
}  // namespace engine
