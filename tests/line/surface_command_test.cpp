// trasol-cli line --surface as a shell runs it.

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"

namespace line {
namespace {

using cli_test::RunCli;

const std::string Example = std::string(TRASOL_EXAMPLES_DIR) + "/double-circuit-400kv.trasol";

// The two circuits' bundles of three, 18 phase wires, one row each after the header; the earth wires have
// none. Peek's onset of a 13.5 mm stranded wire in air of density 1 is 21.887491 kV/cm by hand.
TEST(SurfaceCommand, RowPerPhaseWireWithTheOnset)
{
    const cli_test::CliRun run = RunCli({"line", Example, "--surface"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, testing::StartsWith("circuit,phase,wire,x,y,gradient,onset\n1,A,1,"));
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 19);
    EXPECT_THAT(run.out, testing::HasSubstr(",21.88749126436"));
}

TEST(SurfaceCommand, NotWithTheProfiles)
{
    const cli_test::CliRun run = RunCli({"line", Example, "--surface", "--csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "trasol-cli: --csv and --surface both print to standard output: one at a time\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace line
