// trasol-cli as a process against the inputs a careless user or an attacker hands it: numbers longer than
// a form reads, files that are no files or far too large, workbooks and line files made to exhaust memory
// or the stack, text that would drive the terminal, outputs that name the inputs, files the user may not
// write. Each is answered with its message and exit status (2 for a refused input, 1 for a file that
// could not be written), no signal; what must stay is byte for byte as it was; and each run stays within
// 512 MB and 5 seconds.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

constexpr long MemoryBoundKilobytes = 512 * 1024;
constexpr double TimeBoundSeconds = 5.0;

void Write(const fs::path& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A file of `bytes` zeros that takes no room on the disk.
void Sparse(const fs::path& path, std::uintmax_t bytes)
{
    Write(path, "");
    fs::resize_file(path, bytes);
}

std::string Words(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// A line file whose table header has 300 000 parts, which a parser that recurses on each part cannot take.
std::string DeepHeader()
{
    std::string parts = "a";
    for (int i = 1; i < 300000; ++i)
        parts += ".a";
    return "format=1\nstep=1\n[" + parts + "]\n";
}

// Exercise 1's worked layout on the command line, and as a batch under its header.
const std::string One = "1 " + Words(cli_test::WorkedArguments(1));
const std::string OneHeader = "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save\n";
std::string OneRow(const std::vector<std::string>& changed, const std::string& save)
{
    std::vector<std::string> arguments = cli_test::Without(cli_test::WorkedArguments(1), cli_test::NamesOf(changed));
    arguments.insert(arguments.end(), changed.begin(), changed.end());
    // Back in the header's order.
    std::vector<std::string> values;
    for (const std::string& name : cli_test::NamesOf(cli_test::WorkedArguments(1))) {
        for (const std::string& assignment : arguments) {
            if (assignment.starts_with(name + "="))
                values.push_back(assignment.substr(name.size() + 1));
        }
    }
    return "1," + cli_test::Joined(values) + "," + save + "\n";
}

// A line file a student hands in: exercise 4's worked layout, with `more` after its first key.
std::string LineFile(const std::string& more = "")
{
    std::string text = ReadFile(fs::path(TRASOL_EXAMPLES) / "exercise4.trasol");
    const std::string format = "format = 1\n";
    return text.insert(text.find(format) + format.size(), more);
}

std::string LineFileWith(const std::string& key, const std::string& replacement)
{
    std::string text = LineFile();
    const std::size_t at = text.find(key);
    return text.replace(at, text.find('\n', at) - at, replacement);
}

void Workbook(const fs::path& path, const std::string& kind)
{
    const CliRun made = cli_test::RunProgram({TRASOL_DEBIAN_PYTHON, TRASOL_HOSTILE_WORKBOOK, kind, path.string()});
    ASSERT_EQ(made.status, 0) << made.err;
}

struct HostileInput {
    std::string what;
    void (*lay)(const fs::path& folder);  // makes the files the run is given
    // Shell text run in the folder; cli runs trasol-cli there (under a limit of time, and of memory
    // where no sanitizer is built in) and "@" stands for the folder's full path.
    std::string command;
    int status;
    std::string message;  // a regular expression for the whole of standard error; "@" as above
    std::vector<std::string> kept;    // files that stay byte for byte as laid
    std::vector<std::string> unmade;  // files that must not be made
    bool asAnotherUser = false;       // run as the user nobody, the files laid as root's
};

void PrintTo(const HostileInput& input, std::ostream* out)
{
    *out << input.what;
}

std::string WithFolder(std::string text, const fs::path& folder)
{
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.string().size()))
        text.replace(at, 1, folder.string());
    return text;
}

CliRun RunIn(const fs::path& folder, const HostileInput& input)
{
    // A run that breaks its bounds is stopped well past them, before it takes the machine with it: after
    // 15 s, and at 2 GiB of address space, or of memory where the sanitizers (which reserve far more address
    // space than they use) hold the limit.
    const std::string memoryLimit = TRASOL_SANITIZED ? "" : "ulimit -v 2097152 && ";
    const std::string script = "cd \"$0\" && " + memoryLimit + "cli() { timeout -s KILL 15 \"$CLI\" \"$@\"; } && " +
                               WithFolder(input.command, folder);
    std::vector<std::string> argv = {"/bin/sh", "-c", script, folder.string()};
    if (input.asAnotherUser)
        argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    const char* const sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions + std::string(":") : "") +
                             "hard_rss_limit_mb=2048";
    return cli_test::RunProgram(argv, {std::string("CLI=") + TRASOL_CLI, asan});
}

class HostileInputs : public testing::TestWithParam<HostileInput> {};

TEST_P(HostileInputs, GetTheirMessageAndLeaveWhatMustStay)
{
    const HostileInput& input = GetParam();
    if (input.asAnotherUser && ::geteuid() != 0)
        GTEST_SKIP() << "only root can lay files of another owner than the user who runs";
    const ScratchFolder scratch;
    const fs::path folder = scratch / "work";
    fs::create_directory(folder);
    if (input.asAnotherUser) {
        fs::permissions(scratch.path(), fs::perms(0755));
        fs::permissions(folder, fs::perms(0777));
    }
    input.lay(folder);
    std::map<std::string, std::string> before;
    for (const std::string& name : input.kept)
        before[name] = ReadFile(folder / name);

    const CliRun run = RunIn(folder, input);

    EXPECT_EQ(run.status, input.status) << run.err;
    EXPECT_THAT(run.err, MatchesRegex(WithFolder(input.message, folder)));
    for (const std::string* stream : {&run.out, &run.err}) {
        for (const char* control : {"\x1b", "\x07", "\xc2\x9b"})  // ESC, BEL and CSI, as UTF-8 writes it
            EXPECT_EQ(stream->find(control), std::string::npos) << "a control character reached the terminal";
    }
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(ReadFile(folder / name), bytes) << name << " changed";
    for (const std::string& name : input.unmade)
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name))) << name << " was made";
    if (TRASOL_SANITIZED)
        return;  // the sanitizers' own memory and their slowing of every access are no measure of the program
    EXPECT_LE(run.peakKilobytes, MemoryBoundKilobytes);
    EXPECT_LE(run.seconds, TimeBoundSeconds);
}

// `text` as a regular expression that matches it alone.
std::string Literally(const std::string& text)
{
    std::string pattern;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// The summary line of a batch, whatever time it took.
std::string Summary(const std::string& rows)
{
    return "trasol-cli: " + rows + ", [0-9]+\\.[0-9][0-9] s\n";
}

// Messages of several rows, as text.
const std::string DeepHeaderRefusal =
    "s.trasol:3:17: a key of more than 8 dotted parts (a line file's keys have one)";
const std::string NoControl = "a text may hold no control character but the tab";
const std::string FarCoordinate = "10:5: circuit 1, A: x = 1e+155 m lies more than 10000 m from the line axis";
// Messages of several rows, as patterns.
const std::string LongNumber = Literally("U: the number is longer than the 31 characters a form's field reads");
const std::string TooLarge = Literally("is larger than 16 MiB, more than any such file holds");
const std::string WorkbookTooLarge = Literally("is larger than 64 MiB, more than any such file holds");
const std::string CsvTooLarge = Literally("a CSV table larger than 16 MiB, more than any class list");

INSTANTIATE_TEST_SUITE_P(
    Numbers, HostileInputs,
    testing::Values(
        HostileInput{"a number a form would read cut short", [](const fs::path&) {},
                     "cli 1 " + Words(cli_test::Without(cli_test::WorkedArguments(1), {"U"})) +
                         " U=4.000000000000000000000000000000e2 --save k.txt",
                     2, "trasol-cli: " + LongNumber + "\n", {}, {"k.txt"}},
        HostileInput{"a batch cell a form would read cut short",
                     [](const fs::path& folder) {
                         Write(folder / "class.csv",
                               OneHeader + OneRow({"U=4.000000000000000000000000000000e2"}, "k.txt"));
                     },
                     "cli --batch class.csv", 2, "trasol-cli: line 2: " + LongNumber + "\n" + Summary("0 rows done, 1 failed"),
                     {"class.csv"}, {"k.txt"}},
        HostileInput{"a batch cell of 15 million digits",
                     [](const fs::path& folder) {
                         Write(folder / "class.csv", OneHeader + OneRow({"U=" + std::string(15'000'000, '1')}, "k.txt"));
                     },
                     "cli --batch class.csv", 2, "trasol-cli: line 2: " + LongNumber + "\n" + Summary("0 rows done, 1 failed"),
                     {}, {"k.txt"}},
        // The exercises have no limits to say anything of; the batch warns of the report it writes.
        HostileInput{"a coordinate whose square is beyond any double",
                     [](const fs::path& folder) { Write(folder / "class.csv", OneHeader + OneRow({"xA=1e155"}, "k.txt")); },
                     "cli --batch class.csv", 0,
                     "trasol-cli: line 2: warning: the report holds values that are not finite numbers, though no radius "
                     "or height is at or below zero\n" +
                         Summary("1 row done, 0 failed, 1 with values that are not finite"),
                     {"class.csv"}, {}}));

INSTANTIATE_TEST_SUITE_P(
    NotFiles, HostileInputs,
    testing::Values(
        HostileInput{"a folder as the batch file", [](const fs::path& folder) { fs::create_directory(folder / "d.csv"); },
                     "cli --batch d.csv", 2, "trasol-cli: d.csv: is a folder, not a file\n", {}, {}},
        HostileInput{"a named pipe as the batch file",
                     [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "p.csv").c_str(), 0600), 0); },
                     "cli --batch p.csv", 2, "trasol-cli: p.csv: is a named pipe, not a file\n", {}, {}},
        HostileInput{"a device as the batch file", [](const fs::path&) {}, "cli --batch /dev/zero", 2,
                     "trasol-cli: /dev/zero: is a device, not a file\n", {}, {}},
        HostileInput{"a batch file larger than any class list",
                     [](const fs::path& folder) { Sparse(folder / "class.csv", 1u << 30); }, "cli --batch class.csv", 2,
                     "trasol-cli: class.csv: " + WorkbookTooLarge + "\n", {}, {}},
        HostileInput{"a CSV batch file larger than any class list",
                     [](const fs::path& folder) { Sparse(folder / "class.csv", 17u << 20); }, "cli --batch class.csv", 2,
                     "trasol-cli: class.csv: " + CsvTooLarge + "\n", {}, {}},
        HostileInput{"standard input larger than any class list",
                     [](const fs::path& folder) { Sparse(folder / "class.csv", 65u << 20); }, "cli --batch - < class.csv",
                     2, "trasol-cli: standard input: " + WorkbookTooLarge + "\n", {}, {}},
        // Answered by the line file's reader, through the one bounded way in for files from outside.
        HostileInput{"a folder as the line file", [](const fs::path& folder) { fs::create_directory(folder / "d.trasol"); },
                     "cli line d.trasol", 2, "trasol-cli: d.trasol: is a folder, not a file\n", {}, {}},
        HostileInput{"a named pipe as the line file",
                     [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "p.trasol").c_str(), 0600), 0); },
                     "cli line p.trasol", 2, "trasol-cli: p.trasol: is a named pipe, not a file\n", {}, {}},
        HostileInput{"a device as the line file", [](const fs::path&) {}, "cli line /dev/zero", 2,
                     "trasol-cli: /dev/zero: is a device, not a file\n", {}, {}},
        HostileInput{"a line file of a gigabyte", [](const fs::path& folder) { Sparse(folder / "big.trasol", 1u << 30); },
                     "cli line big.trasol", 2, "trasol-cli: big.trasol: " + TooLarge + "\n", {}, {}},
        HostileInput{"a batch row whose line file is a folder",
                     [](const fs::path& folder) {
                         fs::create_directory(folder / "d.trasol");
                         Write(folder / "class.csv", "task,line,save\nline,d.trasol,k.txt\n");
                     },
                     "cli --batch class.csv", 2,
                     "trasol-cli: line 2: d.trasol: is a folder, not a file\n" + Summary("0 rows done, 1 failed"),
                     {"class.csv"}, {"k.txt"}}));

// Line files as students may hand them in, answered by the line file's reader and check: bounds on nesting
// before the TOML parser recurses, control characters refused in names, coordinates beyond any tower and a
// field below the ground refused.
INSTANTIATE_TEST_SUITE_P(
    LineFiles, HostileInputs,
    testing::Values(
        HostileInput{"a table header of 300 000 parts",
                     [](const fs::path& folder) { Write(folder / "s.trasol", DeepHeader()); },
                     "cli line s.trasol", 2, Literally("trasol-cli: " + DeepHeaderRefusal + "\n"), {"s.trasol"}, {}},
        HostileInput{"an array nested 200 000 deep",
                     [](const fs::path& folder) {
                         Write(folder / "s.trasol", "format=1\nx = " + std::string(200000, '[') + "\n");
                     },
                     "cli line s.trasol", 2,
                     Literally("trasol-cli: s.trasol:2:13: lists and inline tables nested more than 8 deep (a line file "
                               "needs one level, as in A = [x, y])\n"),
                     {"s.trasol"}, {}},
        HostileInput{"a batch whose line row's header has 300 000 parts, and a row after it",
                     [](const fs::path& folder) {
                         Write(folder / "s.trasol", DeepHeader());
                         Write(folder / "class.csv",
                               "task,line,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save\nline,s.trasol" + std::string(13, ',') +
                                   "k.txt\n" +
                                   OneRow({}, "after.txt").insert(1, ","));
                     },
                     "cli --batch class.csv", 2,
                     Literally("trasol-cli: line 2: " + DeepHeaderRefusal + "\n") + Summary("1 row done, 1 failed"),
                     {"s.trasol", "class.csv"}, {"k.txt"}},
        HostileInput{"a title that would retitle and clear the terminal",
                     [](const fs::path& folder) {
                         Write(folder / "t.trasol", LineFileWith("title", "title = \"\\u001b]0;X\\u0007\\u001b[2J\""));
                     },
                     "cli line t.trasol --save t.txt", 2,
                     Literally("trasol-cli: t.trasol:3:9: title: holds the control character U+001B; " + NoControl + "\n"),
                     {"t.trasol"}, {"t.txt"}},
        HostileInput{"a circuit name that forges lines of the report",
                     [](const fs::path& folder) {
                         Write(folder / "t.trasol", LineFileWith("name", "name = \"Tor\\r\\nE max = 0 kV/m\""));
                     },
                     "cli line t.trasol --save t.txt", 2,
                     Literally("trasol-cli: t.trasol:7:8: circuit 1, name: holds the control character U+000D; " +
                               NoControl + "\n"),
                     {"t.trasol"}, {"t.txt"}},
        HostileInput{"an unknown key that would clear the terminal",
                     [](const fs::path& folder) { Write(folder / "t.trasol", LineFile("\"k\\u001b[2J\" = 1\n")); },
                     "cli line t.trasol", 2, Literally("trasol-cli: t.trasol:3:1: unknown key \"k\\x1B[2J\"\n"), {"t.trasol"}, {}},
        HostileInput{"a line file's name that would clear the terminal",
                     [](const fs::path&) {}, "cli line \"$(printf 'k\\033[2J.trasol')\"", 2,
                     Literally("trasol-cli: k\\x1B[2J.trasol: No such file or directory\n"), {}, {}},
        HostileInput{"a batch file's name that would clear the terminal",
                     [](const fs::path&) {}, "cli --batch \"$(printf 'k\\033[2J.csv')\"", 2,
                     Literally("trasol-cli: k\\x1B[2J.csv: No such file or directory\n"), {}, {}},
        HostileInput{"a coordinate beyond any tower", [](const fs::path& folder) {
                         Write(folder / "t.trasol", LineFileWith("A =", "A = [1e155, 20.0]"));
                     },
                     "cli line t.trasol --save t.txt", 2, Literally("trasol-cli: t.trasol:" + FarCoordinate + "\n"),
                     {"t.trasol"}, {"t.txt"}},
        HostileInput{"a batch row's line with a coordinate beyond any tower",
                     [](const fs::path& folder) {
                         Write(folder / "t.trasol", LineFileWith("A =", "A = [1e155, 20.0]"));
                         Write(folder / "class.csv", "task,line,save\nline,t.trasol,t.txt\n");
                     },
                     "cli --batch class.csv", 2,
                     Literally("trasol-cli: line 2: t.trasol:" + FarCoordinate + "\n") + Summary("0 rows done, 1 failed"),
                     {"t.trasol", "class.csv"}, {"t.txt"}},
        HostileInput{"a field computed below the ground",
                     [](const fs::path& folder) { Write(folder / "t.trasol", LineFile("height = -5\n")); },
                     "cli line t.trasol --save t.txt", 2,
                     Literally("trasol-cli: t.trasol:3:10: height: must be 0 or more: the field is computed above the "
                               "ground\n"),
                     {"t.trasol"}, {"t.txt"}}));

// A batch of exercise 1's worked layout whose header has `notes` columns more, empty in its row.
void WideBatch(const fs::path& folder, int notes)
{
    std::string header = OneHeader.substr(0, OneHeader.size() - 1);
    std::string row = OneRow({}, "k.txt");
    row.pop_back();
    for (int i = 0; i < notes; ++i) {
        header += ",c" + std::to_string(i);
        row += ",";
    }
    Write(folder / "class.csv", header + "\n" + row + "\n");
}

// Class lists far wider than any a lecturer keeps.
INSTANTIATE_TEST_SUITE_P(
    Tables, HostileInputs,
    testing::Values(
        HostileInput{"a header of 80 000 columns",
                     [](const fs::path& folder) { WideBatch(folder, 80000); }, "cli --batch class.csv", 2,
                     "trasol-cli: line 1: more than 16384 fields, more columns than a sheet has\n", {"class.csv"},
                     {"k.txt"}},
        HostileInput{"a header as wide as a sheet, of 16 000 notes",
                     [](const fs::path& folder) { WideBatch(folder, 16000); }, "cli --batch class.csv", 0,
                     "trasol-cli: line 1: ignored columns \"c0\", [^\n]+, \"c9\" and 15990 more \\([^\n]+\\)\n" +
                         Summary("1 row done, 0 failed"),
                     {"class.csv"}, {}}));

// Workbooks made to exhaust their reader, answered by the workbook readers' caps on inflation, repeat
// counts and row numbers, and their refusal of a cell that points nowhere.
INSTANTIATE_TEST_SUITE_P(
    Workbooks, HostileInputs,
    testing::Values(
        HostileInput{"a sheet that inflates to a gigabyte",
                     [](const fs::path& folder) { Workbook(folder / "class.xlsx", "xlsx-bomb"); },
                     "cli --batch class.xlsx", 2,
                     "trasol-cli: class\\.xlsx: xl/worksheets/sheet1\\.xml unpacks to more than 64 MiB, more than any "
                     "part of a workbook holds\n",
                     {"class.xlsx"}, {"k.txt"}},
        HostileInput{"a shared string that is not there",
                     [](const fs::path& folder) { Workbook(folder / "class.xlsx", "xlsx-shared-string"); },
                     "cli --batch class.xlsx", 2,
                     "trasol-cli: class\\.xlsx: xl/worksheets/sheet1\\.xml: cell N2 refers to shared string 7, which "
                     "the workbook does not hold \\(it holds 1\\)\n",
                     {"class.xlsx"}, {"k.txt"}},
        HostileInput{"a row numbered past the largest",
                     [](const fs::path& folder) { Workbook(folder / "class.xlsx", "xlsx-row-overflow"); },
                     "cli --batch class.xlsx", 2,
                     "trasol-cli: class\\.xlsx: xl/worksheets/sheet1\\.xml: row 2147483647 is not one of the 1048576 "
                     "rows of a sheet\n",
                     {"class.xlsx"}, {"k.txt"}},
        HostileInput{"a row repeated two thousand million times",
                     [](const fs::path& folder) { Workbook(folder / "class.ods", "ods-rows-repeated"); },
                     "cli --batch class.ods", 2,
                     "trasol-cli: class\\.ods: content\\.xml: row 1048577 lies beyond the 1048576 rows of a sheet\n",
                     {"class.ods"}, {"k.txt"}},
        HostileInput{"a cell repeated two thousand million times across",
                     [](const fs::path& folder) { Workbook(folder / "class.ods", "ods-columns-repeated"); },
                     "cli --batch class.ods", 2,
                     "trasol-cli: class\\.ods: content\\.xml: row 3 holds a cell beyond the 16384 columns of a sheet\n",
                     {"class.ods"}, {"k.txt"}},
        HostileInput{"a cell of two thousand million blanks",
                     [](const fs::path& folder) { Workbook(folder / "class.ods", "ods-spaces"); },
                     "cli --batch class.ods", 2,
                     "trasol-cli: class\\.ods: content\\.xml: the sheet's cells hold more than 16 MiB of text, more "
                     "than any class list\n",
                     {"class.ods"}, {"k.txt"}}));

// Outputs that would destroy the inputs or a file the user may not write.
INSTANTIATE_TEST_SUITE_P(
    Outputs, HostileInputs,
    testing::Values(
        HostileInput{"a row saving over the batch file by its full path",
                     [](const fs::path& folder) {
                         Write(folder / "class.csv", OneHeader + OneRow({}, (folder / "class.csv").string()));
                     },
                     "cli --batch class.csv", 2,
                     "trasol-cli: line 2: @/class\\.csv: the batch file itself\n" + Summary("0 rows done, 1 failed"),
                     {"class.csv"}, {}},
        HostileInput{"a row saving over its student's line file",
                     [](const fs::path& folder) {
                         Write(folder / "s.trasol", LineFile());
                         Write(folder / "class.csv", "task,line,save\nline,s.trasol,./s.trasol\n");
                     },
                     "cli --batch class.csv", 2,
                     "trasol-cli: line 2: \\./s\\.trasol: this row's line file\n" + Summary("0 rows done, 1 failed"),
                     {"s.trasol", "class.csv"}, {}},
        HostileInput{"a save onto the user's own read-only file",
                     [](const fs::path& folder) {
                         Write(folder / "k.txt", "the earlier key");
                         fs::permissions(folder / "k.txt", fs::perms(0444));
                     },
                     "cli " + One + " --save k.txt > /dev/null", 1,
                     "trasol-cli: k\\.txt: not saved, the file is read-only or another user's and is left as it was: "
                     "Permission denied\n",
                     {"k.txt"}, {}},
        HostileInput{"a save onto another user's file in a folder anyone may write",
                     [](const fs::path& folder) { Write(folder / "k.txt", "root's key"); },
                     "cli " + One + " --save k.txt > /dev/null", 1,
                     "trasol-cli: k\\.txt: not saved, the file is read-only or another user's and is left as it was: "
                     "Permission denied\n",
                     {"k.txt"}, {}, true},
        // The report (4.6 kB) is written in place, in a folder that takes no new file, on a disk with 4 kB left.
        HostileInput{"a save in place that does not fit",
                     [](const fs::path& folder) {
                         Write(folder / "k.txt", "the earlier key");
                         fs::permissions(folder / "k.txt", fs::perms(0666));
                         fs::permissions(folder, fs::perms(0555));
                     },
                     "trap '' XFSZ; prlimit --fsize=4096 \"$CLI\" " + One + " --save k.txt > /dev/null", 1,
                     "trasol-cli: k\\.txt: not saved, an earlier file is left as it was: File too large\n", {"k.txt"}, {},
                     true}));

}  // namespace
