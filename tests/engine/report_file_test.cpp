#include "engine/report_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ReportFile : testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("report_file_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(ReportFile, WritesTheBytesExactlyAndReplacesAnEarlierFile)
{
    const auto path = folder / "raport";
    const std::string longer = "ZADANIE NR 1\r\n\r\nwysoko\x9E" "ci\r\nmore text than the second save";
    const std::string report = std::string("ZADANIE NR 2\r\n\r\n\xB3\0x", 19);
    ASSERT_EQ(SaveReportFile(path, longer), SaveOutcome::Saved);
    ASSERT_EQ(SaveReportFile(path, report), SaveOutcome::Saved);
    EXPECT_EQ(Contents(path), report);
    EXPECT_FALSE(std::filesystem::exists(folder / "raport.txt")) << "no extension is added";
}

TEST_F(ReportFile, AFileThatCannotBeOpenedIsReportedAndNothingIsWritten)
{
    EXPECT_EQ(SaveReportFile(folder / "missing" / "raport", "x"), SaveOutcome::CannotOpen);
    EXPECT_EQ(SaveReportFile(folder, "x"), SaveOutcome::CannotOpen) << "a folder";
}

TEST_F(ReportFile, AFullDeviceIsReportedAsAFailedWrite)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    EXPECT_EQ(SaveReportFile("/dev/full", std::string(100000, 'x')), SaveOutcome::WriteFailed);
    EXPECT_EQ(SaveReportFile("/dev/full", "short"), SaveOutcome::WriteFailed) << "caught when flushing";
}

}  // namespace
}  // namespace engine
