// The desktop program given files a student may hand in, or a careless user may pick, that are no line
// file or a hostile one: through its command line ("trasol FILE"), "Otwórz…" in the own line's editor,
// and a drop on the editor's window. Each is refused with a message that names the file and says why in Polish, in
// a program that neither crashes nor waits for ever, within a bounded memory and time, and whose editor
// keeps the line it had. Every run is a process of its own (hostile_file_session.cpp).

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli_process.h"

namespace {

namespace fs = std::filesystem;
using cli_test::RunProgram;
using cli_test::ScratchFolder;

// What each run may take at most, whatever the file: a session on the offscreen platform takes about
// 32 MiB and a twentieth of a second.
constexpr long PeakMemoryLimitKiB = 512L << 10;  // 512 MiB
constexpr std::chrono::seconds TimeLimit{5};

const fs::path Examples = TRASOL_EXAMPLES;

// Writes `bytes` to `path`.
void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A valid line (the first exercise's worked layout) with `count` keys no line file has before its
// tables: a refusal for each, one a line.
std::string LineWithUnknownKeys(int count)
{
    std::ifstream example(Examples / "exercise1-variant1.trasol", std::ios::binary);
    const std::string line{std::istreambuf_iterator<char>(example), std::istreambuf_iterator<char>()};
    const std::size_t tables = line.find("[[");
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys.append("k").append(std::to_string(i)).append(" = 1\n");  // not "k" + …, which g++ 12 -O3 misreads
    return line.substr(0, tables) + keys + line.substr(tables);
}

struct HostileFile {
    const char* what;
    // Makes the file in `folder` and returns its path.
    fs::path (*make)(const fs::path& folder);
    // What the message's first reason says after the file's name ("" for what a file's text is refused
    // for, whose words are the TOML reader's: then the file's line and column follow the name).
    const char* reason;
};

const HostileFile HostileFiles[] = {
    {"a folder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "katalog.trasol");
         return folder / "katalog.trasol";
     },
     "jest katalogiem, nie plikiem"},
    {"a named pipe that nobody writes to",
     [](const fs::path& folder) {
         ::mkfifo((folder / "potok.trasol").c_str(), 0600);
         return folder / "potok.trasol";
     },
     "jest potokiem nazwanym, nie plikiem"},
    {"a device without end", [](const fs::path&) { return fs::path("/dev/zero"); }, "jest urządzeniem, nie plikiem"},
    {"a file of 20 MiB, over the cap of 16 MiB",
     [](const fs::path& folder) {
         Write(folder / "duzy.trasol", "# " + std::string(20u << 20, 'x') + "\n");
         return folder / "duzy.trasol";
     },
     "jest większy niż 16 MiB"},
    // Needs the reader's check of nesting before the TOML library parses: its parser recurses once a
    // part of this table header, and 300 000 of them overflow the stack.
    {"a table header of 300 000 parts",
     [](const fs::path& folder) {
         std::string parts = "a";
         for (int i = 1; i < 300000; ++i)
             parts += ".a";
         Write(folder / "gleboki.trasol", "format = 1\nstep = 1\n[" + parts + "]\n");
         return folder / "gleboki.trasol";
     },
     ""},
    {"a line with 10 000 problems",
     [](const fs::path& folder) {
         Write(folder / "bledy.trasol", LineWithUnknownKeys(10000));
         return folder / "bledy.trasol";
     },
     ""},
    {"random bytes",
     [](const fs::path& folder) {
         std::mt19937 generator(32);
         std::string bytes(4096, '\0');
         for (char& byte : bytes)
             byte = static_cast<char>(generator());
         Write(folder / "losowy.trasol", bytes);
         return folder / "losowy.trasol";
     },
     ""},
};

const char* const Ways[] = {"start", "open", "drop"};

struct Row {
    HostileFile file;
    const char* way;
};

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (const HostileFile& file : HostileFiles)
        for (const char* way : Ways)
            rows.push_back({file, way});
    return rows;
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.file.what << ", " << row.way;
}

// The session's output: its first line, then the messages, each ended by a NUL.
struct Session {
    std::string line;
    std::vector<std::string> messages;
};

Session ReadSession(const std::string& out)
{
    Session session;
    std::size_t end = out.find('\n');
    session.line = out.substr(0, end);
    while (end != std::string::npos && end + 1 < out.size()) {
        const std::size_t next = out.find('\0', end + 1);
        session.messages.push_back(out.substr(end + 1, next == std::string::npos ? next : next - end - 1));
        end = next;
    }
    return session;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class HostileFileOnTheDesktop : public testing::TestWithParam<Row> {};

TEST_P(HostileFileOnTheDesktop, IsRefusedWithAMessageAndTheEditorKeepsItsLine)
{
    const Row& row = GetParam();
    const ScratchFolder folder;
    const fs::path file = row.file.make(folder.path());

    const auto start = std::chrono::steady_clock::now();
    const cli_test::CliRun run = RunProgram({HOSTILE_FILE_SESSION, row.way, file.string()},
                                            {"QT_QPA_PLATFORM=offscreen"});
    const auto took = std::chrono::steady_clock::now() - start;
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);  // the largest of this process's children so far: this one's

    ASSERT_EQ(run.status, 0) << "no crash, no wait without end\n" << run.err;
    const Session session = ReadSession(run.out);
    EXPECT_EQ(session.line, "line kept");
    ASSERT_EQ(session.messages.size(), 1u);
    const std::vector<std::string> lines = LinesOf(session.messages.front());
    ASSERT_GE(lines.size(), 2u) << session.messages.front();
    EXPECT_EQ(lines[0], "Nie można otworzyć pliku linii:");
    const std::string named = file.filename().string() + ":";  // its own name, not the path it was found at
    ASSERT_TRUE(lines[1].starts_with(named)) << lines[1];
    if (*row.file.reason)
        EXPECT_NE(lines[1].find(row.file.reason, named.size()), std::string::npos) << lines[1];
    else
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(lines[1][named.size()]))) << "a line: " << lines[1];
    EXPECT_LE(lines.size(), 102u) << "at most a hundred reasons, and how many there are";

    EXPECT_LE(children.ru_maxrss, PeakMemoryLimitKiB) << "KiB at the peak";
    if (!TRASOL_SANITIZED) {
        EXPECT_LE(took, TimeLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileOnTheDesktop, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.file.what) + " " + info.param.way)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
