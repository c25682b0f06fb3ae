#include "ui/line_file_refusal.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reasons as the reader gives them, "FILE:LINE:COLUMN: what is wrong", one for each of `count` lines.
std::vector<std::string> Reasons(int count)
{
    std::vector<std::string> reasons;
    for (int line = 1; line <= count; ++line)
        reasons.push_back("zla.trasol:" + std::to_string(line) + ":1: unknown key \"k\"");
    return reasons;
}

// The message's lines after its heading.
std::vector<std::string> LinesAfterHeading(const std::string& message)
{
    std::vector<std::string> lines;
    std::size_t start = message.find('\n');
    while (start != std::string::npos) {
        const std::size_t end = message.find('\n', start + 1);
        lines.push_back(message.substr(start + 1, end == std::string::npos ? end : end - start - 1));
        start = end;
    }
    return lines;
}

TEST(LineFileRefusal, ListsEveryReasonOfAFileWithFew)
{
    EXPECT_EQ(LineFileRefusal(std::vector<std::string>{"zla.trasol:2:1: step must be greater than 0"}),
              "Nie można otworzyć pliku linii:\nzla.trasol:2:1: step must be greater than 0");
    EXPECT_EQ(LinesAfterHeading(LineFileRefusal(Reasons(100))), Reasons(100)) << "as many as are listed";
}

// A file with more reasons has the first hundred listed, then how many there are.
TEST(LineFileRefusal, ListsTheFirstHundredOfMoreAndCountsThem)
{
    const struct {
        int reasons;
        const char* lastLine;
    } cases[] = {
        {101, "… (pokazano pierwsze 100 z 101)"},
        {10000, "… (pokazano pierwsze 100 z 10000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reasons);
        const std::string message = LineFileRefusal(Reasons(c.reasons));
        EXPECT_TRUE(message.starts_with("Nie można otworzyć pliku linii:\n")) << message;
        std::vector<std::string> expected = Reasons(100);
        expected.push_back(c.lastLine);
        EXPECT_EQ(LinesAfterHeading(message), expected);
    }
}

}  // namespace
