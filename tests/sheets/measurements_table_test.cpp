// A file of measured points read as spreadsheets save CSV, and every way it can be refused, each reason
// naming its line and column as the batch names a refused cell.

#include "sheets/measurements_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::MeasuredPoint;

// A point as the test writes it: the line it was read from, x, and what it holds.
struct Point {
    int line;
    double x;
    std::optional<double> height;
    std::optional<double> E;
    std::optional<double> B;

    // Compares member by member and without tolerance, so 0.3 read from text must be the same
    // double as the literal 0.3. An empty optional equals only another empty one, which keeps "not
    // measured" apart from a reading of 0.
    bool operator==(const Point&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Point;
// without it a failed comparison would print raw bytes.
void PrintTo(const Point& p, std::ostream* out)
{
    // std::to_string writes six decimals, so two values that differ by less print alike though
    // operator== tells them apart.
    const auto value = [](const std::optional<double>& v) { return v ? std::to_string(*v) : std::string("-"); };
    *out << "line " << p.line << ": x=" << p.x << " y=" << value(p.height) << " E=" << value(p.E)
         << " B=" << value(p.B);
}

// The first name opens the English reasons and the second the Polish ones; here they are equal,
// and the test of both languages gives two different names.
const sheets::MeasurementsFileNames Names = {"pomiary.csv", "pomiary.csv"};

// A refusal is recorded as a failure and gives no points, so the caller goes on to its own
// comparison. ADD_FAILURE serves here because the ASSERT macros return without a value and cannot
// stand in a function that returns one.
std::vector<Point> PointsOf(const std::string& bytes)
{
    const sheets::MeasurementsResult read = sheets::ParseMeasurements(bytes, Names);
    if (const auto* refusal = std::get_if<sheets::MeasurementsRefusal>(&read)) {
        // Shows the first reason only, and relies on a refusal holding at least one.
        ADD_FAILURE() << "refused: " << refusal->english.front();
        return {};
    }
    std::vector<Point> points;
    for (const MeasuredPoint& p : std::get<std::vector<MeasuredPoint>>(read))
        points.push_back({p.line, p.x, p.height, p.E, p.B});
    return points;
}

// One way of saving the table and the points it must give, in the order of their lines.
struct Dialect {
    const char* what;
    std::string bytes;
    std::vector<Point> points;
};

// Fills the gaps in the points below, which are written as line, x, height, E, B whatever the
// order of the file's columns: {2, 5, 1.0, None, 12.5} comes from the columns x, B, y holding 5,
// 12,5 and 1.
constexpr std::optional<double> None = std::nullopt;

void PrintTo(const Dialect& dialect, std::ostream* out)
{
    *out << dialect.what;
}

class MeasurementsDialect : public testing::TestWithParam<Dialect> {};

TEST_P(MeasurementsDialect, GivesThePointsAsWritten)
{
    // Compares whole vectors, so a point too many, a point missing or a wrong line number fails as
    // a wrong value does.
    EXPECT_EQ(PointsOf(GetParam().bytes), GetParam().points);
}

// The µ signs are written as bytes because the encoding is what is tested: B5 alone in
// Windows-1250, and UTF-8 after a byte-order mark. A hex escape runs on over hexadecimal digits,
// so the character after one must not be such a digit; T and x are not. Cases are named by index,
// since a test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SpreadsheetsSaveThem, MeasurementsDialect,
    testing::Values(
        Dialect{"commas and full stops", "x,E\n-20,2.5\n0,3.25\n", {{2, -20, None, 2.5, None}, {3, 0, None, 3.25, None}}},
        Dialect{"Calc's commas, its numbers quoted with a decimal comma", "x,E\n\"-20,5\",\"2,5\"\n",
                {{2, -20.5, None, 2.5, None}}},
        Dialect{"Excel on a Polish Windows: semicolons, decimal commas, CR LF, Windows-1250's µ",
                "x [m];E [kV/m];B [\xB5T]\r\n-20;2,5;10,5\r\n15;1;0,75\r\n",
                {{2, -20, None, 2.5, 10.5}, {3, 15, None, 1.0, 0.75}}},
        Dialect{"tabs, a height of its own", "x\tB\ty\n5\t12,5\t1\n", {{2, 5, 1.0, None, 12.5}}},
        Dialect{"Excel's CSV UTF-8: a byte-order mark, µT in UTF-8, the height by its other name",
                "\xEF\xBB\xBFx,|E|,B [µT],height\n1,2,3,0.3\n", {{2, 1, 0.3, 2.0, 3.0}}},
        Dialect{"names in any letters, blanks round them, uT for µT", " X ; e [KV/M] ; b [ut] \n7;1,5;2\n",
                {{2, 7, None, 1.5, 2.0}}},
        Dialect{"a cell left empty was not measured; blank lines are skipped", "x;E;B;y\n1;;2;\n\n2;3;;\n",
                {{2, 1, None, None, 2.0}, {4, 2, None, 3.0, None}}},
        Dialect{"columns in any order", "E,y,x\n4,2,-3\n", {{2, -3, 2.0, 4.0, None}}},
        Dialect{"a column without a name is ignored, whatever it holds", "x;E;\n1;2;uwaga\n",
                {{2, 1, None, 2.0, None}}}),
    [](const testing::TestParamInfo<Dialect>& info) { return "Dialect" + std::to_string(info.index); });

// A file that must be refused, with its full list of reasons; a reason more, a reason less or
// another order fails the test.
struct Refusal {
    const char* what;
    std::string bytes;
    std::vector<std::string> reasons;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.what;
}

class MeasurementsRefused : public testing::TestWithParam<Refusal> {};

TEST_P(MeasurementsRefused, NamesEveryReasonWithItsLine)
{
    const sheets::MeasurementsResult read = sheets::ParseMeasurements(GetParam().bytes, Names);
    // Stops the test here when the file was read after all, since std::get on the next line would
    // throw.
    ASSERT_TRUE(std::holds_alternative<sheets::MeasurementsRefusal>(read)) << GetParam().what;
    EXPECT_EQ(std::get<sheets::MeasurementsRefusal>(read).english, GetParam().reasons) << GetParam().what;
}

// Some cases show which reasons leave out others. A misspelt column gives one reason and not a
// second one about a missing E, and the row ",2," is refused for its x alone. A row with too many
// fields is refused by their count, with no word on its cells. Reasons about the file as a whole,
// such as a header alone, name no line.
INSTANTIATE_TEST_SUITE_P(
    BadCellsAndHeaders, MeasurementsRefused,
    testing::Values(
        Refusal{"a word for a number", "x,E\n1,abc\n", {"pomiary.csv: line 2: E: not a number"}},
        Refusal{"a decimal comma unquoted in a comma file splits its cell", "x,E\n1,2,5\n",
                {"pomiary.csv: line 2: 3 fields where the header has 2"}},
        Refusal{"every bad cell, in the order of the file", "x,E,B\n1,a,b\n,2,\n",
                {"pomiary.csv: line 2: E: not a number", "pomiary.csv: line 2: B: not a number",
                 "pomiary.csv: line 3: x: no value"}},
        Refusal{"a point with nothing measured", "x,E,B\n1,,\n", {"pomiary.csv: line 2: no value of E or B"}},
        Refusal{"a negative reading", "x,E\n1,-0.5\n", {"pomiary.csv: line 2: E: must be 0 or more"}},
        Refusal{"a height below the ground", "x,B,y\n1,2,-1\n", {"pomiary.csv: line 2: y: must be from 0 to 1000 m"}},
        Refusal{"a point beyond any line", "x,E\n10000.5,1\n", {"pomiary.csv: line 2: x: more than 10000 m from the axis"}},
        Refusal{"a number longer than a field reads", "x,E\n1,1.000000000000000000000000000000001\n",
                {"pomiary.csv: line 2: E: not a number"}},
        Refusal{"a column the file does not have", "x,E,uwagi\n1,2,ok\n",
                {"pomiary.csv: line 1: column 3 is none of x, E, B, y (or height)"}},
        Refusal{"E in V/m would read a thousand times too high", "x,E [V/m]\n1,2000\n",
                {"pomiary.csv: line 1: column 2: E is in kV/m"}},
        Refusal{"a misspelt column is not also told missing", "x,Ee\n1,2\n",
                {"pomiary.csv: line 1: column 2 is none of x, E, B, y (or height)"}},
        Refusal{"a height named twice", "x,y,height,E\n1,1,1,1\n", {"pomiary.csv: line 1: column 3 names y twice"}},
        Refusal{"no x", "E\n1\n", {"pomiary.csv: line 1: no column x"}},
        Refusal{"neither E nor B", "x,y\n1,2\n", {"pomiary.csv: line 1: neither a column E nor a column B"}},
        Refusal{"a header alone", "x,E\n", {"pomiary.csv: no measured point"}},
        Refusal{"nothing at all", "", {"pomiary.csv: no header line"}},
        Refusal{"a quote left open", "x,E\n1,\"2\n", {"pomiary.csv: line 2: a quoted field is not closed"}}),
    [](const testing::TestParamInfo<Refusal>& info) { return "Refusal" + std::to_string(info.index); });

TEST(Measurements, AreRefusedInPolishAsInEnglish)
{
    // Row 2 is wrong in two cells and row 3 in one, so both lists must hold three reasons in the
    // same order. The path is given for English and the bare name for Polish, which shows that
    // each list uses its own.
    const sheets::MeasurementsResult read =
        sheets::ParseMeasurements("x;E;y\n1;abc;2000\n;1;\n", {"/lab/pomiary.csv", "pomiary.csv"});
    ASSERT_TRUE(std::holds_alternative<sheets::MeasurementsRefusal>(read));
    const sheets::MeasurementsRefusal& refusal = std::get<sheets::MeasurementsRefusal>(read);
    EXPECT_EQ(refusal.english, (std::vector<std::string>{"/lab/pomiary.csv: line 2: E: not a number",
                                                         "/lab/pomiary.csv: line 2: y: must be from 0 to 1000 m",
                                                         "/lab/pomiary.csv: line 3: x: no value"}));
    EXPECT_EQ(refusal.polish, (std::vector<std::string>{"pomiary.csv: wiersz 2: E: nie jest liczbą",
                                                        "pomiary.csv: wiersz 2: y: musi być od 0 do 1000 m",
                                                        "pomiary.csv: wiersz 3: x: brak wartości"}));
}

TEST(Measurements, AreReadUpToTheirLimitOfPoints)
{
    // Numbers the points 0, 1, 2 and so on as their x. Even one row beyond the limit of 2000 ends
    // at x = 2000, well within the 10000 m allowed, so nothing but the count can refuse the text.
    const auto rows = [](std::size_t count) {
        std::string text = "x,E\n";
        for (std::size_t i = 0; i < count; ++i)
            text += std::to_string(i) + ",1\n";
        return text;
    };
    const sheets::MeasurementsResult most = sheets::ParseMeasurements(rows(sheets::MeasuredPointLimit), Names);
    ASSERT_TRUE(std::holds_alternative<std::vector<MeasuredPoint>>(most));
    EXPECT_EQ(std::get<std::vector<MeasuredPoint>>(most).size(), sheets::MeasuredPointLimit);
    // One row more turns the whole file into a refusal; the points within the limit are not given
    // back.
    const sheets::MeasurementsResult beyond = sheets::ParseMeasurements(rows(sheets::MeasuredPointLimit + 1), Names);
    ASSERT_TRUE(std::holds_alternative<sheets::MeasurementsRefusal>(beyond));
    EXPECT_EQ(std::get<sheets::MeasurementsRefusal>(beyond).english,
              std::vector<std::string>{"pomiary.csv: more than 2000 measured points"});
}

TEST(Measurements, AreReadFromARegularFileOnly)
{
    // A folder that exists, so the refusal is for its kind and not for a missing file. The reasons
    // call it by the names passed in, "lab", and not by its path.
    const std::filesystem::path folder = testing::TempDir();
    const sheets::MeasurementsResult read = sheets::ReadMeasurementsFile(folder, {"lab", "lab"});
    ASSERT_TRUE(std::holds_alternative<sheets::MeasurementsRefusal>(read));
    EXPECT_EQ(std::get<sheets::MeasurementsRefusal>(read).english, std::vector<std::string>{"lab: is a folder, not a file"});
    EXPECT_EQ(std::get<sheets::MeasurementsRefusal>(read).polish,
              std::vector<std::string>{"lab: jest katalogiem, nie plikiem"});
}

}  // namespace
