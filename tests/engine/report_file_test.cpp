#include "engine/report_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// In a child process: a limit on the size of any file it writes, as a disk with `bytes` left would set
// one, then a save of `bytes` + 1 bytes; the child ends with the save's outcome. With `ignored` the
// child ignores the signal the kernel sends at the limit, so the write fails; else the signal ends it
// in the middle of the write, as a program killed while saving.
[[noreturn]] void SaveBeyondALimit(const fs::path& path, std::size_t bytes, bool ignored)
{
    const rlimit limit{static_cast<rlim_t>(bytes), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        std::_Exit(100);
    if (ignored)
        std::signal(SIGXFSZ, SIG_IGN);
    std::_Exit(static_cast<int>(SaveReportFile(path, std::string(bytes + 1, 'x'))));
}

// The user nobody, for the folder permissions a test sets: root may write anywhere.
constexpr uid_t Nobody = 65534;

// In a child process: a save of `bytes` to `path` by a user who is not root (nobody, where the test runs
// as root); the child ends with the save's outcome.
[[noreturn]] void SaveAsAUser(const fs::path& path, const std::string& bytes)
{
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
        std::_Exit(100);
    std::_Exit(static_cast<int>(SaveReportFile(path, bytes)));
}

testing::ExitedWithCode Outcome(SaveOutcome outcome)
{
    return testing::ExitedWithCode(static_cast<int>(outcome));
}

struct ReportFile : testing::Test {
    const testing_support::ScratchFolder scratch{"report_file_"};
    const fs::path folder = scratch.path();

    // A folder `name` with the permissions `access`, holding the file "raport" with `bytes` that every
    // user may write; the scratch folder opened for every user to reach it.
    fs::path ReportEveryoneMayWrite(const std::string& name, fs::perms access, const std::string& bytes) const
    {
        const fs::path inside = folder / name;
        fs::create_directory(inside);
        Write(inside / "raport", bytes);
        fs::permissions(inside / "raport", fs::perms(0666));
        fs::permissions(folder, fs::perms(0755));
        fs::permissions(inside, access);
        return inside;
    }
};

TEST_F(ReportFile, WritesTheBytesExactlyAndReplacesAnEarlierFile)
{
    const auto path = folder / "raport";
    const std::string longer = "ZADANIE NR 1\r\n\r\nwysoko\x9E" "ci\r\nmore text than the second save";
    const std::string report = std::string("ZADANIE NR 2\r\n\r\n\xB3\0x", 19);
    ASSERT_EQ(SaveReportFile(path, longer), SaveOutcome::Saved);
    ASSERT_EQ(SaveReportFile(path, report), SaveOutcome::Saved);
    EXPECT_EQ(Contents(path), report);
    EXPECT_FALSE(fs::exists(folder / "raport.txt")) << "no extension is added";
    EXPECT_EQ(Names(folder), std::vector<std::string>{"raport"}) << "nothing else is left in the folder";
}

TEST_F(ReportFile, AFileThatCannotBeOpenedIsReportedAndNothingIsWritten)
{
    EXPECT_EQ(SaveReportFile(folder / "missing" / "raport", "x"), SaveOutcome::CannotOpen);
    EXPECT_EQ(SaveReportFile(folder, "x"), SaveOutcome::CannotOpen) << "a folder";
    EXPECT_TRUE(fs::is_empty(folder));
}

// A disk that fills while the report is written, and a program killed while writing: the earlier report
// is left byte for byte.
TEST_F(ReportFile, AWriteThatFailsHalfWayLeavesTheEarlierFileAsItWas)
{
    const auto path = folder / "raport";
    const std::string earlier = "ZADANIE NR 1\r\nthe earlier report\r\n";
    Write(path, earlier);
    EXPECT_EXIT(SaveBeyondALimit(path, 4096, true), testing::ExitedWithCode(static_cast<int>(SaveOutcome::WriteFailed)),
                "");
    EXPECT_EQ(Contents(path), earlier);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"raport"}) << "the new file is removed";

    EXPECT_EXIT(SaveBeyondALimit(path, 4096, false), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Contents(path), earlier);
}

TEST_F(ReportFile, KeepsThePermissionsOfTheFileItReplacesAndGivesANewFileTheUsersDefault)
{
    const auto kept = folder / "private";
    Write(kept, "earlier");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(SaveReportFile(kept, "report"), SaveOutcome::Saved);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const mode_t mask = ::umask(027);
    const SaveOutcome outcome = SaveReportFile(folder / "new", "report");
    ::umask(mask);
    ASSERT_EQ(outcome, SaveOutcome::Saved);
    EXPECT_EQ(fs::status(folder / "new").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ReportFile, ThroughASymbolicLinkReplacesTheFileTheLinkLeadsTo)
{
    fs::create_directory(folder / "reports");
    Write(folder / "reports" / "raport", "earlier");
    fs::create_symlink(fs::path("reports") / "raport", folder / "latest");
    ASSERT_EQ(SaveReportFile(folder / "latest", "report"), SaveOutcome::Saved);
    EXPECT_TRUE(fs::is_symlink(folder / "latest"));
    EXPECT_EQ(Contents(folder / "reports" / "raport"), "report");
    EXPECT_EQ(Names(folder / "reports"), std::vector<std::string>{"raport"});
}

TEST_F(ReportFile, ThroughASymbolicLinkThatLeadsNowhereCreatesTheFileWhereItLeads)
{
    fs::create_directory(folder / "reports");
    fs::create_symlink(fs::path("reports") / "raport", folder / "latest");
    ASSERT_EQ(SaveReportFile(folder / "latest", "report"), SaveOutcome::Saved);
    EXPECT_TRUE(fs::is_symlink(folder / "latest")) << "the link is kept";
    EXPECT_EQ(Contents(folder / "reports" / "raport"), "report");
    EXPECT_EQ(Names(folder / "reports"), std::vector<std::string>{"raport"});
}

// A folder that takes no new file holds a report the user may write: the save that cannot replace it
// writes it in place. A new file there cannot be made at all.
TEST_F(ReportFile, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    const fs::path locked = ReportEveryoneMayWrite("locked", fs::perms(0555), "the earlier, longer report");
    EXPECT_EXIT(SaveAsAUser(locked / "raport", "report"), Outcome(SaveOutcome::Saved), "");
    EXPECT_EXIT(SaveAsAUser(locked / "new", "report"), Outcome(SaveOutcome::CannotOpen), "");
    fs::permissions(locked, fs::perms(0755));
    EXPECT_EQ(Contents(locked / "raport"), "report");
    EXPECT_EQ(Names(locked), std::vector<std::string>{"raport"});
}

// In a folder every user may write but only the owner of a file may replace or remove it (as /tmp), the
// new file is made but cannot take the place of another user's report: the save fails, the new file is
// removed and the report is as it was.
TEST_F(ReportFile, ANewFileThatCannotTakeThePlaceOfTheReportIsRemoved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the report another owner than the user who saves";
    const fs::path shared = ReportEveryoneMayWrite("shared", fs::perms(01777), "root's report");
    EXPECT_EXIT(SaveAsAUser(shared / "raport", "report"), Outcome(SaveOutcome::CannotOpen), "");
    EXPECT_EQ(Contents(shared / "raport"), "root's report");
    EXPECT_EQ(Names(shared), std::vector<std::string>{"raport"});
}

// A file the user may not write is refused before anything is made, whoever saves it; as the file's own
// user, and as root, whom permissions do not stop but a file that nobody may write stops as it stops an
// editor. The file keeps its bytes, its mode and its owner, and nothing is left beside it.
TEST_F(ReportFile, AReadOnlyFileIsRefusedForEveryoneAndLeftAsItWas)
{
    const fs::path path = folder / "raport";
    Write(path, "the earlier report");
    fs::permissions(path, fs::perms(0444));
    EXPECT_EQ(SaveReportFile(path, "report"), SaveOutcome::NotWritable);
    EXPECT_EQ(errno, EACCES);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
        fs::permissions(folder, fs::perms(0777));
        EXPECT_EXIT(SaveAsAUser(path, "report"), Outcome(SaveOutcome::NotWritable), "") << "the file's own user";
    }
    EXPECT_EQ(Contents(path), "the earlier report");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"raport"});
}

struct OtherUsersFile {
    std::string what;
    fs::perms report;  // root's report, in a folder every user may write (not only the owner's files)
    SaveOutcome outcome;
};

void PrintTo(const OtherUsersFile& c, std::ostream* out)
{
    *out << c.what;
}

class AnotherUsersFile : public ReportFile, public testing::WithParamInterface<OtherUsersFile> {};

// A folder where every user may make, rename and remove files lets a rename replace another user's file,
// taking it over: the save is refused instead where the user may not write the file, and where the new
// file could not keep its owner; the report stays root's, as it was.
TEST_P(AnotherUsersFile, IsNeverReplacedBehindItsPermissions)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a report of another owner than the user who saves";
    const fs::path shared = ReportEveryoneMayWrite("shared", fs::perms(0777), "root's report");
    fs::permissions(shared / "raport", GetParam().report);
    EXPECT_EXIT(SaveAsAUser(shared / "raport", "report"), Outcome(GetParam().outcome), "");
    EXPECT_EQ(Contents(shared / "raport"), "root's report");
    struct stat status {};
    ASSERT_EQ(::stat((shared / "raport").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(fs::status(shared / "raport").permissions(), GetParam().report);
    EXPECT_EQ(Names(shared), std::vector<std::string>{"raport"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnotherUsersFile,
    testing::Values(OtherUsersFile{"only its owner may write it", fs::perms(0644), SaveOutcome::NotWritable},
                    OtherUsersFile{"anyone may write it", fs::perms(0666), SaveOutcome::CannotOpen}));

// Root replaces a user's file as that user's: owner, group and mode stay as they were.
TEST_F(ReportFile, AsRootKeepsTheOwnerAndGroupOfTheFileItReplaces)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root saves files of other owners";
    const fs::path path = folder / "raport";
    Write(path, "the student's report");
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    fs::permissions(path, fs::perms(0640));
    ASSERT_EQ(SaveReportFile(path, "report"), SaveOutcome::Saved);
    EXPECT_EQ(Contents(path), "report");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, Nobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// In a child process, as SaveAsAUser: a save of `bytes` + 1 bytes by a user who is not root, whose files
// may not grow beyond `bytes`, as on a disk with `bytes` left; with `ignored` the signal at the limit is
// ignored and the write fails, else the signal ends the child.
[[noreturn]] void SaveAsAUserBeyondALimit(const fs::path& path, std::size_t bytes, bool ignored)
{
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
        std::_Exit(100);
    SaveBeyondALimit(path, bytes, ignored);
}

// A file written in place, in a folder that takes no new file, is not touched until room for the whole
// report is there: a disk too full for it, or a program killed at that point, leaves the earlier report
// byte for byte, and the save says so.
TEST_F(ReportFile, AFileWrittenInPlaceIsLeftAsItWasWhenTheReportDoesNotFit)
{
    const std::string earlier = "ZADANIE NR 1\r\nthe earlier report\r\n";
    const fs::path locked = ReportEveryoneMayWrite("locked", fs::perms(0555), earlier);
    EXPECT_EXIT(SaveAsAUserBeyondALimit(locked / "raport", 4096, true), Outcome(SaveOutcome::WriteFailed), "");
    EXPECT_EQ(Contents(locked / "raport"), earlier);
    EXPECT_EXIT(SaveAsAUserBeyondALimit(locked / "raport", 4096, false), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Contents(locked / "raport"), earlier);
    fs::permissions(locked, fs::perms(0755));
    EXPECT_EQ(Names(locked), std::vector<std::string>{"raport"});
}

// A save killed while writing leaves its new file behind; the next save of that file removes it. New
// files of saves still running, of other files, and files merely named alike are left alone.
TEST_F(ReportFile, TheNextSaveRemovesWhatAKilledSaveOfTheSameFileLeft)
{
    const auto path = folder / "raport";
    EXPECT_EXIT(SaveBeyondALimit(path, 4096, false), testing::KilledBySignal(SIGXFSZ), "");
    ASSERT_EQ(Names(folder).size(), 1u) << "the killed save's new file";
    EXPECT_TRUE(Names(folder).front().starts_with(".raport.trasol-")) << Names(folder).front();

    const std::string running = ".raport.trasol-" + std::to_string(::getpid()) + "-1";  // this process runs
    const std::vector<std::string> unrelated = {running, ".inny.trasol-1-1", ".raport.trasol-notatki", "raport.trasol-1-1"};
    for (const std::string& name : unrelated)
        Write(folder / name, "kept");
    ASSERT_EQ(SaveReportFile(path, "report"), SaveOutcome::Saved);
    std::vector<std::string> expected = unrelated;
    expected.push_back("raport");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
    EXPECT_EQ(Contents(path), "report");
}

// A device is no file to replace: it takes the bytes directly, as much of them as it can.
TEST_F(ReportFile, ADeviceIsWrittenDirectly)
{
    EXPECT_EQ(SaveReportFile("/dev/null", "report"), SaveOutcome::Saved);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ReportFile, AFullDeviceIsReportedAsWrittenInPart)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    EXPECT_EQ(SaveReportFile("/dev/full", std::string(100000, 'x')), SaveOutcome::WrittenInPart);
    EXPECT_EQ(SaveReportFile("/dev/full", "short"), SaveOutcome::WrittenInPart) << "caught when flushing";
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace engine
