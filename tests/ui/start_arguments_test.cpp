// The program's command line: what it opens after the intro, and the words it refuses.

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/start_arguments.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct StartCase {
    std::vector<std::string> words;
    bool ownLine;
    std::optional<std::string> lineFile;
};

void PrintTo(const StartCase& start, std::ostream* out)
{
    *out << "trasol";
    for (const std::string& word : start.words)
        *out << " '" << word << "'";
}

class Starts : public testing::TestWithParam<StartCase> {};

TEST_P(Starts, OpenWhatTheCommandLineAsks)
{
    const auto parsed = ParseStartArguments(GetParam().words);
    ASSERT_TRUE(std::holds_alternative<StartArguments>(parsed)) << std::get<std::string>(parsed);
    const StartArguments& start = std::get<StartArguments>(parsed);
    EXPECT_EQ(start.ownLine, GetParam().ownLine);
    EXPECT_EQ(start.lineFile, GetParam().lineFile);
}

INSTANTIATE_TEST_SUITE_P(StartArguments, Starts, testing::Values(
    StartCase{{}, false, std::nullopt},
    StartCase{{"--line"}, true, std::nullopt},
    // A file opens in the editor, with --line or without it, before or after it.
    StartCase{{"lecture.trasol"}, true, "lecture.trasol"},
    StartCase{{"--line", "/home/ala/Pobrane/linia 400 kV.trasol"}, true, "/home/ala/Pobrane/linia 400 kV.trasol"},
    StartCase{{"lecture.trasol", "--line"}, true, "lecture.trasol"},
    StartCase{{"--line", "--line"}, true, std::nullopt},
    // The name is the file's whatever it ends in: the line file's reader judges the content.
    StartCase{{"notes.txt"}, true, "notes.txt"},
    // "--" ends the options: what follows is a file's name, even an option's.
    StartCase{{"--", "-x.trasol"}, true, "-x.trasol"},
    StartCase{{"--line", "--", "--help"}, true, "--help"},
    StartCase{{"--", "--line"}, true, "--line"},
    StartCase{{"--"}, false, std::nullopt}));

struct RefusalCase {
    std::vector<std::string> words;
    std::string message;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    PrintTo(StartCase{refusal.words, false, std::nullopt}, out);
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayWhyAndHowToStart)
{
    const auto parsed = ParseStartArguments(GetParam().words);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << "started";
    EXPECT_EQ(std::get<std::string>(parsed), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(StartArguments, Refusals, testing::Values(
    RefusalCase{{"--lines"}, "trasol: unknown option --lines\nUsage: trasol [--line] [FILE]\n"},
    RefusalCase{{"lecture.trasol", "-x.trasol"}, "trasol: unknown option -x.trasol\nUsage: trasol [--line] [FILE]\n"},
    // A lone "-" is no file: the program does not read a line from standard input.
    RefusalCase{{"-"}, "trasol: unknown option -\nUsage: trasol [--line] [FILE]\n"},
    RefusalCase{{"a.trasol", "b.trasol"},
                "trasol: one line file at a time: \"b.trasol\" is a second\nUsage: trasol [--line] [FILE]\n"},
    RefusalCase{{"a.trasol", "--", "b.trasol"},
                "trasol: one line file at a time: \"b.trasol\" is a second\nUsage: trasol [--line] [FILE]\n"}));

TEST(StartArguments, HelpShowsTheUsageWhateverElseStandsAmongTheOptions)
{
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--line", "a.trasol", "--help"}, {"--bogus", "-h"}, {"a.trasol", "b.trasol", "-h"}}) {
        const auto parsed = ParseStartArguments(words);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << words.back();
        const std::string& help = std::get<std::string>(parsed);
        EXPECT_THAT(help, StartsWith("Usage: trasol [--line] [FILE]\n\n"));
        EXPECT_THAT(help, HasSubstr("trasol-line(5)"));
        EXPECT_EQ(help.back(), '\n');
    }
}

}  // namespace
