// Class lists as a Polish lecturer's spreadsheet saves them, run as batches: each gives the very files the
// plain batch of the same rows (commas, full stops, UTF-8) gives. The files of class_lists/ are what
// LibreOffice Calc wrote in a Polish locale (make_class_lists.sh there); the workbooks written here come
// from openpyxl and, where it is installed, from Calc's converter.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_process.h"

namespace {

using cli_test::CliRun;
using cli_test::ScratchFolder;
using testing::MatchesRegex;

const std::filesystem::path ClassLists = TRASOL_CLASS_LISTS;

// The rows of class_lists/class_list.py as the plain batch has them.
const std::string PlainClassList =
    "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,variant,save,chart,csv\n"
    "1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,1,klucze/\u0141ukasz \u017b\u00f3\u0142\u0107.txt,"
    "klucze/\u0141ukasz \u017b\u00f3\u0142\u0107.png,\n"
    "1,5.5,20.5,3,15,8.5,15,2,27,220,0.012,0.01,0.25,2,klucze/Ewa G\u0119\u015b.txt,,klucze/Ewa G\u0119\u015b.csv\n";

// The files the rows write, each with the file's bytes.
const std::vector<std::string> KeyFiles = {
    "klucze/\u0141ukasz \u017b\u00f3\u0142\u0107.txt", "klucze/\u0141ukasz \u017b\u00f3\u0142\u0107.png",
    "klucze/Ewa G\u0119\u015b.txt", "klucze/Ewa G\u0119\u015b.csv"};

std::string Summary(const std::string& rows)
{
    return "trasol-cli: " + rows + ", [0-9]+\\.[0-9][0-9] s\n";
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Runs the batch `file` in its folder.
CliRun RunBatchIn(const std::filesystem::path& folder, const std::string& file)
{
    return cli_test::RunProgram(
        {"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" --batch \"$2\"", folder.string(), TRASOL_CLI, file});
}

// Every file below `folder` but `batch`, by its path relative to the folder.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder, const std::string& batch)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && name != batch)
            files[name] = cli_test::ReadFile(entry.path());
    }
    return files;
}

// The files the plain batch writes.
const std::map<std::string, std::string>& PlainFiles()
{
    static const std::map<std::string, std::string> files = [] {
        const ScratchFolder folder;
        WriteText(folder / "class.csv", PlainClassList);
        const CliRun run = RunBatchIn(folder.path(), "class.csv");
        EXPECT_EQ(run.status, 0) << run.err;
        return FilesIn(folder.path(), "class.csv");
    }();
    return files;
}

// Runs the batch `file` of `folder` and expects the plain batch's files, each once, and `notices` before the
// summary on standard error.
void ExpectThePlainFiles(const std::filesystem::path& folder, const std::string& file, const std::string& notices = "")
{
    const CliRun run = RunBatchIn(folder, file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, MatchesRegex(notices + Summary("2 rows done, 0 failed")));
    const std::map<std::string, std::string> written = FilesIn(folder, file);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : written)
        names.push_back(name);
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(KeyFiles));
    for (const auto& [name, bytes] : PlainFiles()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(written.contains(name));
        EXPECT_FALSE(bytes.empty());
        EXPECT_TRUE(written.at(name) == bytes);  // not EXPECT_EQ: the bytes of a PNG are no message
    }
}

TEST(ClassList, PlainBatchWritesTheKeysOfBothStudentsIntoAFolderItMakes)
{
    EXPECT_EQ(PlainFiles().size(), KeyFiles.size());
    for (const std::string& name : KeyFiles)
        EXPECT_TRUE(PlainFiles().contains(name)) << name;
}

struct DialectCase {
    std::string file;     // in class_lists/
    std::string notices;  // what standard error says before the summary, as a regular expression
};

void PrintTo(const DialectCase& c, std::ostream* out)
{
    *out << c.file;
}

class SpreadsheetDialect : public testing::TestWithParam<DialectCase> {};

TEST_P(SpreadsheetDialect, GivesThePlainBatchsFiles)
{
    const ScratchFolder folder;
    std::filesystem::copy_file(ClassLists / GetParam().file, folder / GetParam().file);
    ExpectThePlainFiles(folder.path(), GetParam().file, GetParam().notices);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpreadsheetDialect,
    testing::Values(
        // Calc's CSV in a Polish locale as it comes: commas, UTF-8, a decimal comma in quotes.
        DialectCase{"calc-comma.csv", ""},
        // Calc with a semicolon or a tab as the separator: a decimal comma without quotes.
        DialectCase{"calc-semicolon.csv", ""}, DialectCase{"calc-tab.csv", ""},
        // Excel's "CSV (rozdzielany przecinkami)" on a Polish Windows: semicolons, Windows-1250, CR LF; and its
        // "CSV UTF-8": the same in UTF-8 after a byte-order mark.
        DialectCase{"excel-windows1250.csv", ""}, DialectCase{"excel-utf8-bom.csv", ""},
        // A column of names, header cells typed "Task" and " xA", a note right of the table that gives every
        // line empty columns.
        DialectCase{"calc-notes.csv",
                    "trasol-cli: line 1: ignored column \"nazwisko\" \\(the columns read are task, line, the inputs of "
                    "the exercises, variant, save, chart, states-chart, magnetic-chart, csv, map and map-csv\\)\n"},
        // The workbooks themselves, as Calc saves them.
        DialectCase{"calc.ods", ""}, DialectCase{"calc.xlsx", ""}));

// Writes the class list as a workbook with openpyxl.
void WriteWithOpenpyxl(const std::filesystem::path& workbook, bool notes = false)
{
    std::vector<std::string> argv = {TRASOL_DEBIAN_PYTHON, (ClassLists / "class_list.py").string()};
    if (notes)
        argv.emplace_back("--notes");
    argv.push_back(workbook.string());
    const CliRun made = cli_test::RunProgram(argv);
    ASSERT_EQ(made.status, 0) << made.err;
}

TEST(ClassList, WorkbookWrittenByOpenpyxlGivesThePlainBatchsFiles)
{
    const ScratchFolder folder;
    WriteWithOpenpyxl(folder / "class.xlsx");
    ExpectThePlainFiles(folder.path(), "class.xlsx");
}

TEST(ClassList, WorkbookIsToldByItsContentWhateverItsName)
{
    const ScratchFolder folder;
    WriteWithOpenpyxl(folder / "class.xlsx");
    std::filesystem::rename(folder / "class.xlsx", folder / "class.csv");
    ExpectThePlainFiles(folder.path(), "class.csv");
}

TEST(ClassList, WorkbookWithNotesIgnoresTheirColumns)
{
    const ScratchFolder folder;
    WriteWithOpenpyxl(folder / "class.xlsx", true);
    ExpectThePlainFiles(folder.path(), "class.xlsx",
                        "trasol-cli: row 1: ignored column \"nazwisko\" \\(the columns read are task, line, the inputs "
                        "of the exercises, variant, save, chart, states-chart, magnetic-chart, csv, map and map-csv\\)\n");
}

// LibreOffice's converter, where it is installed, turns openpyxl's workbook into what Calc saves.
class CalcConverter : public testing::TestWithParam<std::string> {};

TEST_P(CalcConverter, SavesAClassListThatGivesThePlainBatchsFiles)
{
    if (cli_test::RunProgram({"/bin/sh", "-c", "command -v soffice"}).status != 0)
        GTEST_SKIP() << "LibreOffice's soffice is not installed";
    const ScratchFolder folder;
    WriteWithOpenpyxl(folder / "source.xlsx");
    std::filesystem::create_directory(folder / "home");
    const std::string filter = GetParam();
    const CliRun converted = cli_test::RunProgram(
        {"/bin/sh", "-c", "exec soffice --headless --convert-to \"$0\" --outdir \"$1\" \"$2\"", filter,
         (folder / "out").string(), (folder / "source.xlsx").string()},
        {"HOME=" + (folder / "home").string(), "LC_ALL=pl_PL.UTF-8", "LANG=pl_PL.UTF-8"});
    ASSERT_EQ(converted.status, 0) << converted.err;
    const std::string extension = filter.substr(0, filter.find(':'));
    std::filesystem::create_directory(folder / "run");
    std::filesystem::rename(folder / "out" / ("source." + extension), folder / "run" / ("class." + extension));
    ExpectThePlainFiles(folder / "run", "class." + extension);
}

INSTANTIATE_TEST_SUITE_P(Formats, CalcConverter,
                         testing::Values("ods", "xlsx", "csv:Text - txt - csv (StarCalc):44,34,76",
                                         "csv:Text - txt - csv (StarCalc):59,34,33"));

// "5.5" typed or imported in a Polish Calc with "detect special numbers" on is the fifth of May: the
// workbook holds a date, in .ods as a date and in .xlsx as a day number shown as a date. Either way the
// row is refused with the date, not computed with the day number.
class DateWhereANumberShouldBe : public testing::TestWithParam<std::string> {};

TEST_P(DateWhereANumberShouldBe, IsRefusedAsTheDateItIs)
{
    const ScratchFolder folder;
    std::filesystem::copy_file(ClassLists / GetParam(), folder / GetParam());
    const CliRun run = RunBatchIn(folder.path(), GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: row 2: xA: \"2026-05-05\" is not a number\n" +
                                      Summary("0 rows done, 1 failed")));
    EXPECT_FALSE(std::filesystem::exists(folder / "date.txt"));
}

INSTANTIATE_TEST_SUITE_P(Workbooks, DateWhereANumberShouldBe, testing::Values("calc-date.ods", "calc-date.xlsx"));

}  // namespace
