#include "line/line_report.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "line/line_file.h"
#include "line/line_limits.h"

namespace line {
namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Line Example(const std::string& name)
{
    return std::get<Line>(ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/" + name));
}

// From the section headed `first` to the last row of the field table.
std::string Sections(const std::string& report, const char* first = "Współrzędne i promienie przewodów")
{
    const std::string afterTable = engine::Utf8ToWindows1250("\r\n\r\nNajwiększe");
    const std::size_t from = report.find(engine::Utf8ToWindows1250(first));
    const std::size_t to = report.find(afterTable);
    return report.substr(from, to == std::string::npos ? to : to - from);
}

struct Row {
    double x, Ex, Ey;
};

// The field table's rows as the exercise's report prints them.
std::vector<Row> TableRows(const std::string& report)
{
    std::vector<Row> rows;
    std::istringstream lines(report.substr(report.find("Ey[kV/m]")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && rows.size() < 100) {
        Row row{};
        if (std::sscanf(line.c_str(), "%lf\t %lf\t%lf", &row.x, &row.Ex, &row.Ey) == 3)
            rows.push_back(row);
    }
    return rows;
}

// The single-circuit exercises list their wires as the line does (phases A, B, C bundle by bundle, then
// the earth wires), so their example lines print the very same potentials, charges and field; exercise 2
// prints its wires in the full format too (3 and 4 in a short one of their own).
class SingleCircuitExample : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(SingleCircuitExample, SectionsAreTheExercisesByteForByte)
{
    const Line line = Example(GetParam().first);
    const std::string report = LineReport(line, ComputeLine(line));
    const std::string exercise = FileBytes(std::string(TRASOL_FIXTURE_DIR) + "/" + GetParam().second);
    ASSERT_FALSE(exercise.empty());
    EXPECT_EQ(Sections(report, "\r\n\r\nZespolone potencjały"), Sections(exercise, "\r\n\r\nZespolone potencjały"));
    if (std::string(GetParam().first) == "exercise2.trasol") {
        EXPECT_EQ(Sections(report), Sections(exercise));
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SingleCircuitExample,
                         testing::Values(std::pair{"exercise2.trasol", "Exercise2_report.txt"},
                                         std::pair{"exercise3.trasol", "Exercise3_report.txt"},
                                         std::pair{"exercise4.trasol", "Exercise4_report.txt"}));

// The end of the report against figures taken from the exercise's own table: the largest |Ey| and
// |E| = √(Ex² + Ey²) with their x, and each default limit's stretches interpolated between the printed
// rows (the rows carry six decimals: the figures agree to that). The layout is symmetric, so the peaks
// lie at ±x alike and rounding picks one of them.
TEST(LineReport, EndsWithThePeaksAndTheLimitsStretches)
{
    const Line line = Example("exercise2.trasol");
    const std::string report = engine::Windows1250ToUtf8(LineReport(line, ComputeLine(line)));
    const std::vector<Row> rows = TableRows(FileBytes(std::string(TRASOL_FIXTURE_DIR) + "/Exercise2_report.txt"));
    ASSERT_EQ(rows.size(), 100u);
    Row peakEy = rows[0];
    Row peakE = rows[0];
    Profile E{}, x{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        if (row.Ey > peakEy.Ey)
            peakEy = row;
        if (std::hypot(row.Ex, row.Ey) > std::hypot(peakE.Ex, peakE.Ey))
            peakE = row;
        E[k] = std::hypot(row.Ex, row.Ey);
        x[k] = row.x;
    }
    const std::string tail = report.substr(report.find("\r\n\r\nNajwiększe natężenie pola"));
    double value = 0, at = 0;
    ASSERT_EQ(std::sscanf(tail.substr(tail.find("|Ey| =")).c_str(), "|Ey| = %lf [kV/m] przy x = %lf", &value, &at), 2);
    EXPECT_NEAR(value, peakEy.Ey, 1e-6);
    EXPECT_EQ(std::abs(at), std::abs(peakEy.x));
    ASSERT_EQ(std::sscanf(tail.substr(tail.find("|E| =")).c_str(), "|E| = %lf [kV/m] przy x = %lf", &value, &at), 2);
    EXPECT_NEAR(value, std::hypot(peakE.Ex, peakE.Ey), 2e-6);
    EXPECT_EQ(std::abs(at), std::abs(peakE.x));

    for (const auto& [limit, words] : {std::pair{1.0, "1 [kV/m] (tereny przeznaczone pod zabudowę mieszkaniową): "},
                                       std::pair{5.0, "5 [kV/m] (ICNIRP 2010, ogół ludności): "},
                                       std::pair{10.0, "10 [kV/m] (miejsca dostępne dla ludności): "}}) {
        const std::size_t start = tail.find(std::string("\r\n") + words);
        ASSERT_NE(start, std::string::npos) << words;
        const std::string stated = tail.substr(start + 2 + std::string(words).size());
        const std::vector<Stretch> stretches = StretchesAbove(E, x, limit);
        if (stretches.empty()) {
            EXPECT_THAT(stated, testing::StartsWith("nie przekroczona\r\n"));
            continue;
        }
        double from = 0, to = 0;
        ASSERT_EQ(std::sscanf(stated.c_str(), "od x = %lf do x = %lf", &from, &to), 2) << stated;
        EXPECT_NEAR(from, stretches[0].from, 0.01);
        EXPECT_NEAR(to, stretches[0].to, 0.01);
    }
}

// A field the engine could not give in finite numbers is never said to stay below a limit.
TEST(LineReport, ValuesNotFiniteExceedNoLimitAndStayBelowNone)
{
    const Line line = Example("exercise5-variant2.trasol");
    ASSERT_FALSE(line.limits.empty());
    LineCase computed = ComputeLine(line);
    computed.E[40] = std::nan("");
    const std::string report = LineReport(line, computed);
    const std::string verdict = engine::Utf8ToWindows1250(": nie można ocenić, wartości natężenia pola nie są skończone\r\n");
    std::size_t verdicts = 0;
    for (std::size_t at = report.find(verdict); at != std::string::npos; at = report.find(verdict, at + 1))
        ++verdicts;
    EXPECT_EQ(verdicts, line.limits.size());
    EXPECT_EQ(report.find("przekroczona"), std::string::npos);
}

TEST(PhasingText, PhasesOnPositionsABCOfEachCircuit)
{
    EXPECT_EQ(PhasingText({{0, 1, 2}, {2, 1, 0}}), "tor 1: A B C, tor 2: C B A");
}

}  // namespace
}  // namespace line
