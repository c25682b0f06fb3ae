#include "engine/windows1250.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Windows1250, PolishLettersAndTheReportTypoMapToTheirBytes)
{
    EXPECT_EQ(Utf8ToWindows1250("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"),
              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    // The literal is split because \x would take the following c as another hex digit.
    EXPECT_EQ(Utf8ToWindows1250("wysokožci\r\n"), "wysoko\x9E" "ci\r\n");
    EXPECT_EQ(Windows1250ToUtf8("\xB3\xF3\xBF\x9E\x80"), "łóżž€");
}

TEST(Windows1250, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    EXPECT_EQ(Utf8ToWindows1250("π ≤ 😀"), "? ? ?");
    // A lead byte without its continuation costs one question mark and the b after it survives.
    EXPECT_EQ(Utf8ToWindows1250("a\xC5" "b\xFF"), "a?b?") << "malformed UTF-8";
    EXPECT_EQ(Utf8ToWindows1250("\xE2\x82"), "??") << "truncated sequence";
}

TEST(Windows1250, EveryByteSurvivesTheRoundTrip)
{
    // Starts at 1, so the zero byte is not covered.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1250(Windows1250ToUtf8(all)), all);
}

// Long runs of ASCII are passed over several bytes at a time: a letter beyond ASCII is found at any place
// in such a run, at its ends and across every alignment of the bytes, in both directions.
TEST(Windows1250, ALetterIsFoundAnywhereInALongRunOfAscii)
{
    const std::string ascii = "Natezenie pola E = 1.5 [kV/m]\r\n";
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const std::string before = ascii.substr(0, at);
        const std::string after = ascii.substr(at);
        EXPECT_EQ(Utf8ToWindows1250(before + "ł" + after), before + "\xB3" + after) << "at " << at;
        EXPECT_EQ(Windows1250ToUtf8(before + "\xB3" + after), before + "ł" + after) << "at " << at;
        EXPECT_EQ(Utf8ToWindows1250(before + "\xC5" + after), before + "?" + after) << "a lone lead byte at " << at;
    }
}

}  // namespace
}  // namespace engine
