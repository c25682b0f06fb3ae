/*
 * Checks how bytes from outside the program are taken in under a size cap, from a path or from an
 * open descriptor. Each call gives back an OutsideFile holding either the bytes or a refusal,
 * which for a path is worded in English and in Polish. The path tests build their files, links,
 * pipe and socket in a scratch folder; the stream test fills an anonymous pipe first and reads it
 * afterwards in the same thread.
 */
#include "engine/outside_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace {

using engine::OutsideFile;
using engine::ReadOutsideFile;
using engine::ReadOutsideStream;
using testing_support::ScratchFolder;

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes can be read back
    // as soon as the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(OutsideFile, ReadsARegularFileWholeUpToItsCapAndRefusesOneByteMore)
{
    ScratchFolder folder;
    // The explicit length carries the string past its embedded zero byte: 25 written characters
    // and the literal's closing zero make the 26 that the refusal below names.
    const std::string bytes("format = 1\r\n\0title = \"x\"\n", 26);
    Write(folder / "at_cap.trasol", bytes);
    Write(folder / "over_cap.trasol", bytes + "#");

    const OutsideFile atCap = ReadOutsideFile(folder / "at_cap.trasol", bytes.size());
    EXPECT_TRUE(atCap.Read()) << atCap.refusal;
    EXPECT_EQ(atCap.bytes, bytes);

    const OutsideFile overCap = ReadOutsideFile(folder / "over_cap.trasol", bytes.size());
    EXPECT_FALSE(overCap.Read());
    EXPECT_EQ(overCap.refusal, "is larger than 26 bytes, more than any such file holds");
    EXPECT_EQ(overCap.refusalPolish, "jest większy niż 26 bytes, więcej niż mieści jakikolwiek taki plik");
    EXPECT_TRUE(overCap.bytes.empty());
}

TEST(OutsideFile, FollowsALinkToARegularFile)
{
    ScratchFolder folder;
    Write(folder / "line.trasol", "step = 1\n");
    std::filesystem::create_symlink(folder / "line.trasol", folder / "link.trasol");
    EXPECT_EQ(ReadOutsideFile(folder / "link.trasol", 100).bytes, "step = 1\n");
}

// None of these is read: each is named for what it is, at once, whatever it would give if read.
TEST(OutsideFile, RefusesWhatIsNoRegularFileWithoutReadingIt)
{
    ScratchFolder folder;
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe.trasol").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.trasol");
    const std::string socketPath = (folder / "socket.trasol").string();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy stops one short of the array, and the zeroed structure supplies the terminator.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding alone creates the socket's entry in the folder; no listen or connection is needed.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        std::filesystem::path path;
        const char* refusal;
        const char* refusalPolish;
    } cases[] = {
        {folder / "folder.trasol", "is a folder, not a file", "jest katalogiem, nie plikiem"},
        {folder / "pipe.trasol", "is a named pipe, not a file", "jest potokiem nazwanym, nie plikiem"},
        {"/dev/zero", "is a device, not a file", "jest urządzeniem, nie plikiem"},
        {socketPath, "is a socket, not a file", "jest gniazdem, nie plikiem"},
        {folder / "missing.trasol", "No such file or directory", "nie ma takiego pliku"},
    };
    for (const auto& each : cases) {
        const OutsideFile file = ReadOutsideFile(each.path, engine::LineFileSizeLimit);
        EXPECT_EQ(file.refusal, each.refusal) << each.path;
        EXPECT_EQ(file.refusalPolish, each.refusalPolish) << each.path;
        EXPECT_TRUE(file.bytes.empty()) << each.path;
    }
    ::close(listening);
}

// What a pipe holds, within a pipe's buffer so that no writer is needed beside the reader.
OutsideFile ReadPiped(const std::string& bytes, std::size_t sizeLimit)
{
    int ends[2];
    if (::pipe(ends) != 0 || ::write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return {{}, "the test's pipe failed", {}};
    ::close(ends[1]);
    // The write end is already closed here, so the reader meets the end of the stream after the
    // last byte; were it open, a read past that byte would wait forever.
    OutsideFile file = ReadOutsideStream(ends[0], sizeLimit);
    ::close(ends[0]);
    return file;
}

TEST(OutsideFile, AStreamIsReadUpToItsCap)
{
    const OutsideFile atCap = ReadPiped(std::string(1000, 'x'), 1000);
    EXPECT_TRUE(atCap.Read()) << atCap.refusal;
    EXPECT_EQ(atCap.bytes, std::string(1000, 'x'));

    // One byte over the cap discards the 1000 that would fit: a refusal never comes with partial
    // bytes.
    const OutsideFile overCap = ReadPiped(std::string(1001, 'x'), 1000);
    EXPECT_EQ(overCap.refusal, "is larger than 1000 bytes, more than any such file holds");
    EXPECT_TRUE(overCap.bytes.empty());
}

TEST(OutsideFile, CapsInWords)
{
    EXPECT_EQ(engine::SizeInWords(engine::LineFileSizeLimit), "16 MiB");
    EXPECT_EQ(engine::SizeInWords(engine::WorkbookSizeLimit), "64 MiB");
    // 64 shifted left by 10 is 65536, a whole number of KiB; 1000 is not, so it stays in bytes.
    EXPECT_EQ(engine::SizeInWords(64u << 10), "64 KiB");
    EXPECT_EQ(engine::SizeInWords(1000), "1000 bytes");
}

}  // namespace
