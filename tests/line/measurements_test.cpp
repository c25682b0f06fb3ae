// Measured points beside a line's computation: the field computed where each meter stood, the report's
// section of differences against figures worked by hand, the marks on the charts.

#include "line/measurements.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "line/line_chart.h"
#include "line/line_report.h"
#include "line/line_results.h"
#include "line/measurements_report.h"

namespace line {
namespace {

using engine::MeasuredPoint;

// One 400 kV circuit with its load and an earth wire, computed every metre.
Line LoadedLine()
{
    Line line;
    line.step = 1.0;
    line.circuits.push_back({"", 400, 0.014, 2, 0.4, {{{-10.5, 22.0}, {0.0, 26.0}, {10.5, 22.0}}}, 1000.0, 18.2});
    line.earthWires.push_back({{0.0, 34.0}, 0.008});
    return line;
}

MeasuredPoint At(double x, std::optional<double> height, std::optional<double> E, std::optional<double> B)
{
    MeasuredPoint point;
    point.x = x;
    point.height = height;
    point.E = E;
    point.B = B;
    return point;
}

// The point's |E| and B are the profile's where it stands on a calculation point at the line's height, and
// the profile's of the line computed at its own height where it gives one: two sums over the same charges
// and currents by other factors, equal to rounding.
TEST(CompareMeasurements, GivesTheFieldWhereTheMeterStood)
{
    const Line line = LoadedLine();
    const LineSolver solver(line);
    const LineCase given = solver.Solve(GivenPhasing(line));
    Line lower = line;
    lower.height = 0.5;
    const LineCase atHalfAMetre = ComputeLine(lower);
    struct Case {
        int k;  // the calculation point, index from 0
        std::optional<double> height;
        const LineCase& profile;
    };
    for (const Case& c : {Case{20, std::nullopt, given}, Case{49, std::nullopt, given}, Case{62, 0.5, atHalfAMetre},
                          Case{99, 0.5, atHalfAMetre}}) {
        const double x = c.profile.profile.x[static_cast<std::size_t>(c.k)];
        const std::vector<ComparedPoint> compared = CompareMeasurements(solver, given, {At(x, c.height, 1.0, 1.0)});
        ASSERT_EQ(compared.size(), 1u);
        const double E = c.profile.E[static_cast<std::size_t>(c.k)];
        const double B = c.profile.magnetic->profile.B[static_cast<std::size_t>(c.k)];
        EXPECT_NEAR(compared[0].E, E, 1e-12 * E) << "x = " << x;
        ASSERT_TRUE(compared[0].B.has_value());
        EXPECT_NEAR(*compared[0].B, B, 1e-12 * B) << "x = " << x;
        EXPECT_EQ(compared[0].height, c.height.value_or(line.height));
    }
}

TEST(CompareMeasurements, GivesNoFluxDensityForALineWithoutCurrents)
{
    Line line = LoadedLine();
    line.circuits[0].current.reset();
    const LineSolver solver(line);
    const std::vector<ComparedPoint> compared =
        CompareMeasurements(solver, solver.Solve(GivenPhasing(line)), {At(3.0, std::nullopt, std::nullopt, 4.0)});
    ASSERT_EQ(compared.size(), 1u);
    EXPECT_FALSE(compared[0].B.has_value());
}

ComparedPoint Compared(MeasuredPoint measured, double height, double E, std::optional<double> B)
{
    return {measured, height, E, B};
}

// Figures worked by hand: |E| 2.5 against 2 is 25 % above, 1.8 against 2 is 10 % below; their largest
// absolute difference 25 % at x = −20, their mean 17.5 %. B 10 against 8 is 25 % above, 3 against 5 is 40 %
// below; the largest 40 % at x = 15, the mean 32.5 %. The point at x = 0 measured no B, the one at 15 no E.
TEST(MeasurementsSection, ListsEachPointAndTheLargestAndMeanDifference)
{
    const std::vector<ComparedPoint> points = {Compared(At(-20, std::nullopt, 2.5, 10.0), 1.8, 2.0, 8.0),
                                               Compared(At(0, 1.0, 1.8, std::nullopt), 1.0, 2.0, 7.0),
                                               Compared(At(15, std::nullopt, std::nullopt, 3.0), 1.8, 9.0, 5.0)};
    EXPECT_EQ(MeasurementsSection(points),
              "\r\n\r\nPomiary w porównaniu z obliczeniami (różnica w % wartości obliczonej)\r\n\r\n"
              "x [m]\t y [m]\t |E| zmierzone [kV/m]\t |E| obliczone [kV/m]\t różnica [%]\r\n"
              "-20.00\t 1.80\t 2.500000\t 2.000000\t 25.00\r\n"
              "0.00\t 1.00\t 1.800000\t 2.000000\t -10.00\r\n"
              "\r\n|E|: największa różnica bezwzględna = 25.00 [%] przy x = -20.00 [m], średnia różnica "
              "bezwzględna = 17.50 [%]\r\n"
              "\r\n"
              "x [m]\t y [m]\t |B| zmierzone [µT]\t |B| obliczone [µT]\t różnica [%]\r\n"
              "-20.00\t 1.80\t 10.000000\t 8.000000\t 25.00\r\n"
              "15.00\t 1.80\t 3.000000\t 5.000000\t -40.00\r\n"
              "\r\n|B|: największa różnica bezwzględna = 40.00 [%] przy x = 15.00 [m], średnia różnica "
              "bezwzględna = 32.50 [%]\r\n");
}

TEST(MeasurementsSection, NamesBMeasuredBesideALineWithoutCurrentsAsNotCompared)
{
    const std::vector<ComparedPoint> points = {Compared(At(4, std::nullopt, 1.2, 3.0), 1.8, 1.5, std::nullopt)};
    EXPECT_EQ(MeasurementsSection(points),
              "\r\n\r\nPomiary w porównaniu z obliczeniami (różnica w % wartości obliczonej)\r\n\r\n"
              "x [m]\t y [m]\t |E| zmierzone [kV/m]\t |E| obliczone [kV/m]\t różnica [%]\r\n"
              "4.00\t 1.80\t 1.200000\t 1.500000\t -20.00\r\n"
              "\r\n|E|: największa różnica bezwzględna = 20.00 [%] przy x = 4.00 [m], średnia różnica "
              "bezwzględna = 20.00 [%]\r\n"
              "\r\n|B|: żaden tor nie przewodzi prądu, pomiarów |B| nie porównano\r\n");
    EXPECT_EQ(MeasurementsSection({}), "");
}

// A computed value of 0 leaves the difference without a finite value, and that is the largest.
TEST(MeasurementsSection, ADifferenceFromZeroIsNotFiniteAndTheLargest)
{
    const std::vector<ComparedPoint> points = {Compared(At(1, std::nullopt, 1.1, std::nullopt), 1.8, 1.0, std::nullopt),
                                               Compared(At(2, std::nullopt, 0.5, std::nullopt), 1.8, 0.0, std::nullopt)};
    const std::string section = MeasurementsSection(points);
    EXPECT_NE(section.find("2.00\t 1.80\t 0.500000\t 0.000000\t inf\r\n"), std::string::npos) << section;
    EXPECT_NE(section.find("największa różnica bezwzględna = inf [%] przy x = 2.00 [m], średnia różnica bezwzględna "
                           "= inf [%]"),
              std::string::npos)
        << section;
}

// The report of a line with measured points is the report without them and the section after it; without
// them, the report itself.
TEST(ResultsReport, EndsWithTheMeasurementsWhereThereAreAny)
{
    const Line line = LoadedLine();
    const LineSolver solver(line);
    LineResults results = ComputeResults(solver, false);
    const std::string report = LineReport(line, results.given);
    EXPECT_EQ(ResultsReport(line, results), report);
    results.measured = CompareMeasurements(solver, results.given, {At(-20, std::nullopt, 2.0, 5.0)});
    EXPECT_EQ(ResultsReport(line, results), report + engine::Utf8ToWindows1250(MeasurementsSection(results.measured)));
}

// The measured values come last among the series, as marks at their x and value, named "pomiary" in the
// legend; the y axis reaches above the highest of them. A chart without measurements is set up as before.
// Without limits, which a higher axis would bring onto the chart.
TEST(SetUpResultsChart, DrawsTheMeasuredValuesAsMarks)
{
    Line line = LoadedLine();
    line.limits.clear();
    line.magneticLimits.clear();
    const LineSolver solver(line);
    LineResults results = ComputeResults(solver, false);
    CWykres plain;
    SetUpResultsChart(plain, line, results);
    results.measured = CompareMeasurements(solver, results.given,
                                           {At(-20, std::nullopt, 40.0, std::nullopt), At(5, 1.0, 2.5, 9.0),
                                            At(12, std::nullopt, std::nullopt, 300.0)});
    CWykres field;
    SetUpResultsChart(field, line, results);
    ASSERT_EQ(field.model().series.size(), plain.model().series.size() + 1);
    const CSeria& marks = field.model().series.back();
    EXPECT_GT(marks.markReach, 0);
    EXPECT_EQ(marks.x, (std::vector<double>{-20, 5}));
    EXPECT_EQ(marks.y, (std::vector<double>{40.0, 2.5}));
    EXPECT_GT(field.model().yMax, 40.0);
    EXPECT_EQ(field.model().legend.entries.back().text, "pomiary");
    EXPECT_EQ(field.model().legend.entries.back().series, static_cast<int>(field.model().series.size() - 1));

    CWykres magnetic;
    SetUpResultsMagneticChart(magnetic, line, results);
    const CSeria& magneticMarks = magnetic.model().series.back();
    EXPECT_GT(magneticMarks.markReach, 0);
    EXPECT_EQ(magneticMarks.x, (std::vector<double>{5, 12}));
    EXPECT_EQ(magneticMarks.y, (std::vector<double>{9.0, 300.0}));
    EXPECT_GT(magnetic.model().yMax, 300.0);
    for (const CSeria& curve : plain.model().series)
        EXPECT_EQ(curve.markReach, 0);
}

TEST(MeasurementsName, IsRelativeToTheFolderTheLineFileIsIn)
{
    EXPECT_EQ(MeasurementsName("/lab/pomiary/wrzesień.csv", "/lab/linia.trasol"), "pomiary/wrzesień.csv");
    EXPECT_EQ(MeasurementsName("/lab/pomiary.csv", "/lab/klucze/linia.trasol"), "../pomiary.csv");
    EXPECT_EQ(MeasurementsName("/lab/pomiary.csv", "linia.trasol"), "/lab/pomiary.csv");
}

TEST(MeasurementsPath, IsRelativeToTheLineFilesFolder)
{
    Line line = LoadedLine();
    EXPECT_FALSE(MeasurementsPath("/lab/linia.trasol", line).has_value());
    line.measurements = "pomiary/wrzesień.csv";
    EXPECT_EQ(MeasurementsPath("/lab/linia.trasol", line), std::filesystem::path("/lab/pomiary/wrzesień.csv"));
    EXPECT_EQ(MeasurementsPath("linia.trasol", line), std::filesystem::path("pomiary/wrzesień.csv"));
    line.measurements = "/dane/pomiary.csv";
    EXPECT_EQ(MeasurementsPath("/lab/linia.trasol", line), std::filesystem::path("/dane/pomiary.csv"));
}

}  // namespace
}  // namespace line
