// Which runs of trasol-cli load Qt: only those that draw a chart; and which load the workbooks' libraries
// (libzip with libcrypto, expat): only those that read or write a workbook. The dynamic loader itself says
// which libraries it brought into the process (LD_DEBUG=libs), so nothing of the program is trusted for it.

#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_arguments.h"
#include "cli_process.h"

namespace {

using cli_test::CliRun;
using cli_test::Plus;
using cli_test::ScratchFolder;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The shared objects the loader initialised, from its account on standard error.
std::vector<std::string> InitialisedLibraries(const std::string& err)
{
    // Takes the text between each marker and the end of its line, so "calling init:
    // /lib/libstdc++.so.6" gives "/lib/libstdc++.so.6". On a last line without a line end, substr
    // stops at the end of the text.
    std::vector<std::string> libraries;
    const std::string marker = "calling init: ";
    for (std::size_t at = err.find(marker); at != std::string::npos; at = err.find(marker, at + 1)) {
        const std::size_t start = at + marker.size();
        libraries.push_back(err.substr(start, err.find('\n', start) - start));
    }
    return libraries;
}

struct LoadingCase {
    std::string what;
    std::vector<std::string> arguments;  // in the scratch folder: "FOLDER/" stands for its path
    bool qt;                             // whether the run needs Qt
    bool workbook = false;               // whether it reads or writes a workbook
};

void PrintTo(const LoadingCase& c, std::ostream* out)
{
    *out << c.what;
}

class LoadedLibraries : public testing::TestWithParam<LoadingCase> {};

TEST_P(LoadedLibraries, HoldQtOnlyWhenAChartIsDrawnAndLibzipOnlyForAWorkbook)
{
    const ScratchFolder folder;
    const std::vector<std::string> header = {"task", "x1A", "y1A", "x1B", "y1B", "x1C", "y1C", "x2A", "y2A", "x2B",
                                             "y2B",  "x2C", "y2C", "xO",  "yO",  "U1",  "r1",  "U2",  "r2",  "rO",
                                             "d",    "a",   "save", "csv"};
    std::FILE* batch = std::fopen((folder / "class.csv").c_str(), "w");
    ASSERT_NE(batch, nullptr);
    std::fprintf(batch, "%s\n6,%s,%s,%s\n", cli_test::Joined(header).c_str(),
                 cli_test::Joined(cli_test::ValuesOf(cli_test::WorkedArguments(6))).c_str(),
                 (folder / "row.txt").c_str(), (folder / "row.csv").c_str());
    std::fclose(batch);
    std::vector<std::string> arguments;
    for (std::string word : GetParam().arguments) {
        if (word.starts_with("FOLDER/"))
            word = (folder / word.substr(7)).string();
        arguments.push_back(word);
    }

    const CliRun run = cli_test::RunCli(arguments, {"LD_DEBUG=libs"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> libraries = InitialisedLibraries(run.err);
    EXPECT_THAT(libraries, Contains(HasSubstr("libstdc++")));  // the account is there at all
    if (GetParam().qt) {
        EXPECT_THAT(libraries, Contains(HasSubstr("libQt6Gui")));
    } else {
        EXPECT_THAT(libraries, Not(Contains(HasSubstr("Qt6"))));
        EXPECT_THAT(libraries, Not(Contains(HasSubstr("trasol-cli-charts"))));
    }
    // Qt's fonts bring expat too; a run without Qt has none of these unless it needs a workbook.
    for (const char* workbookLibrary : {"trasol-cli-workbooks", "libzip", "libcrypto", "libexpat"}) {
        if (GetParam().workbook) {
            EXPECT_THAT(libraries, Contains(HasSubstr(workbookLibrary)));
        } else if (!GetParam().qt) {
            EXPECT_THAT(libraries, Not(Contains(HasSubstr(workbookLibrary))));
        }
    }
}

// Exercise 6 is the one with a states chart, so the same arguments serve both chart cases.
const std::vector<std::string> Exercise6 = Plus({"6"}, cli_test::WorkedArguments(6));

INSTANTIATE_TEST_SUITE_P(
    Table, LoadedLibraries,
    testing::Values(LoadingCase{"the report", Exercise6, false},
                    LoadingCase{"the profiles", Plus(Exercise6, {"--csv"}), false},
                    LoadingCase{"the saved report", Plus(Exercise6, {"--save", "FOLDER/key.txt"}), false},
                    LoadingCase{"a batch of reports and profiles", {"--batch", "FOLDER/class.csv"}, false},
                    LoadingCase{"the batch template", {"--batch-template", "6"}, false},
                    LoadingCase{"the batch template as a workbook",
                                {"--batch-template", "6", "FOLDER/class.ods"},
                                false,
                                true},
                    LoadingCase{"the help", {"--help"}, false},
                    LoadingCase{"a chart", Plus(Exercise6, {"--chart", "FOLDER/chart.png"}), true},
                    LoadingCase{"the states chart", Plus(Exercise6, {"--states-chart", "FOLDER/states.svg"}), true}));

}  // namespace
