// A report as the terminal gets it: Windows-1250 bytes as UTF-8, each CR that ends a line before its LF
// dropped, every other byte kept.

#include "cli/report_text.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace cli {
namespace {

struct TerminalCase {
    const char* name;
    std::string windows1250;
    std::string terminal;
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

class TerminalText : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalText, IsUtf8WithLineFeedsAlone)
{
    EXPECT_EQ(TerminalReport(GetParam().windows1250), GetParam().terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, TerminalText,
    testing::Values(TerminalCase{"empty", "", ""},
                    TerminalCase{"one_line", "Tor 1\r\n", "Tor 1\n"},
                    TerminalCase{"no_line_end", "Tor 1", "Tor 1"},
                    TerminalCase{"blank_lines", "\r\n\r\na\r\n\r\n", "\n\na\n\n"},
                    TerminalCase{"lone_carriage_returns_kept", "a\rb\r\r\nc\r", "a\rb\r\nc\r"},
                    TerminalCase{"line_feed_alone_kept", "a\nb\r\n", "a\nb\n"},
                    // ą, ł and µ in Windows-1250: 0xB9, 0xB3, 0xB5.
                    TerminalCase{"polish_letters", "pr\xB9" "d\r\nsi\xB3" "a 5 \xB5T\r\n",
                                 "pr\xC4\x85" "d\nsi\xC5\x82" "a 5 \xC2\xB5T\n"}),
    [](const testing::TestParamInfo<TerminalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cli
