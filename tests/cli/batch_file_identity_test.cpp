// The batch tells files apart by what they are, not how their names are spelt: no row writes over the batch
// file, another row's file or a line file, whichever way its name reaches it (a full path, "..", a linked
// folder, a link, a second name of the same file). Such a row fails with the reason and writes nothing,
// and every file it named stays as it was.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_arguments.h"
#include "cli_process.h"

namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::ReadFile;
using cli_test::ScratchFolder;
using testing::MatchesRegex;

const std::string Header = "task,line,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save,csv\n";

// A row of exercise 4's worked layout, and a row of an own line from `lineFile`, saving their report to
// `save` and their profiles to `profiles`.
std::string ExerciseRow(const std::string& save, const std::string& profiles)
{
    return "4,," + cli_test::Joined(cli_test::ValuesOf(cli_test::WorkedArguments(4))) + "," + save + "," + profiles +
           "\n";
}

std::string LineRow(const std::string& lineFile, const std::string& save, const std::string& profiles)
{
    return "line," + lineFile + std::string(13, ',') + save + "," + profiles + "\n";
}

struct ClashCase {
    std::string what;
    // The rows after the header, in a batch file b3/class.csv run from b3; "@" stands for the scratch
    // folder's full path.
    std::string rows;
    std::string refusal;  // the refused row's message, after "trasol-cli: "
    std::string unwritten;  // the refused row's other file, which must not be made
};

void PrintTo(const ClashCase& c, std::ostream* out)
{
    *out << c.what;
}

std::string WithFolder(std::string text, const fs::path& folder)
{
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        text.replace(at, 1, folder.string());
    return text;
}

class ClashingRow : public testing::TestWithParam<ClashCase> {};

// The scratch folder holds b3/ with the batch file, a second name of it (hard.csv), two students' line
// files and a link to a file not made yet (later.txt → k.txt), and via/, a link to b3.
TEST_P(ClashingRow, FailsWithTheReasonAndChangesNoFile)
{
    const ScratchFolder scratch;
    const fs::path folder = scratch / "b3";
    fs::create_directory(folder);
    fs::create_directory_symlink("b3", scratch / "via");
    const std::string text = Header + WithFolder(GetParam().rows, scratch.path());
    {
        std::FILE* file = std::fopen((folder / "class.csv").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    fs::create_hard_link(folder / "class.csv", folder / "hard.csv");
    fs::copy_file(fs::path(TRASOL_EXAMPLES) / "exercise4.trasol", folder / "s2.trasol");
    fs::copy_file(fs::path(TRASOL_EXAMPLES) / "exercise2.trasol", folder / "s3.trasol");
    fs::create_symlink("k.txt", folder / "later.txt");
    std::map<std::string, std::string> before;
    for (const char* name : {"class.csv", "s2.trasol", "s3.trasol"})
        before[name] = ReadFile(folder / name);

    const CliRun run = cli_test::RunProgram({"/bin/sh", "-c", "cd \"$0\" && \"$1\" --batch class.csv",
                                             folder.string(), TRASOL_CLI});

    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: " + WithFolder(GetParam().refusal, scratch.path()) +
                                      "\ntrasol-cli: 1 row done, 1 failed, [0-9.]+ s\n"));
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(ReadFile(folder / name), bytes) << name;
    EXPECT_FALSE(fs::exists(folder / GetParam().unwritten));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClashingRow,
    testing::Values(
        ClashCase{"the batch file by its full path", ExerciseRow("@/b3/class.csv", "x.csv") + ExerciseRow("a.txt", ""),
                  "line 2: @/b3/class.csv: the batch file itself", "x.csv"},
        ClashCase{"the batch file through its folder's parent", ExerciseRow("../b3/class.csv", "x.csv") +
                  ExerciseRow("a.txt", ""), "line 2: \\.\\./b3/class\\.csv: the batch file itself", "x.csv"},
        ClashCase{"the batch file through a linked folder", ExerciseRow("../via/class.csv", "x.csv") +
                  ExerciseRow("a.txt", ""), "line 2: \\.\\./via/class\\.csv: the batch file itself", "x.csv"},
        ClashCase{"the batch file by a second name", ExerciseRow("hard.csv", "x.csv") + ExerciseRow("a.txt", ""),
                  "line 2: hard\\.csv: the batch file itself", "x.csv"},
        ClashCase{"another row's file through a linked folder", ExerciseRow("k.txt", "") +
                  ExerciseRow("../via/k.txt", "x.csv"), "line 3: \\.\\./via/k\\.txt: also written by line 2", "x.csv"},
        ClashCase{"another row's file by its full path", ExerciseRow("k.txt", "") +
                  ExerciseRow("x.csv", "@/via/./k.txt"), "line 3: @/via/\\./k\\.txt: also written by line 2", "x.csv"},
        ClashCase{"another row's file through a link made before it", ExerciseRow("k.txt", "") +
                  ExerciseRow("later.txt", "x.csv"), "line 3: later\\.txt: also written by line 2", "x.csv"},
        ClashCase{"a line row's own line file", LineRow("s2.trasol", "s2.trasol", "x.csv") + ExerciseRow("a.txt", ""),
                  "line 2: s2\\.trasol: this row's line file", "x.csv"},
        ClashCase{"the line file of a row still to come", ExerciseRow("x.csv", "../via/s3.trasol") +
                  LineRow("s3.trasol", "a.txt", ""), "line 2: \\.\\./via/s3\\.trasol: the line file of line 3", "x.csv"},
        ClashCase{"the line file of a row before", LineRow("s2.trasol", "a.txt", "") +
                  LineRow("../b3/s3.trasol", "@/b3/s2.trasol", "x.csv"),
                  "line 3: @/b3/s2\\.trasol: the line file of line 2", "x.csv"}));

}  // namespace
