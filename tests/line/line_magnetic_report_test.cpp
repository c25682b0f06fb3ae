#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "line/line_limits.h"
#include "line/line_phasings.h"
#include "line/line_report.h"

namespace line {
namespace {

// Two single-wire circuits side by side, 1200 A at 15° and 800 A at −10°, and an earth wire.
Line TwoCircuitsWithCurrents()
{
    Line line;
    line.step = 0.5;
    line.circuits.push_back({"", 220, 0.01, 1, 0.0, {{{5.0, 20.0}, {7.0, 16.0}, {5.0, 12.0}}}});
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-5.0, 20.0}, {-7.0, 16.0}, {-5.0, 12.0}}}});
    line.circuits[0].current = 1200.0;
    line.circuits[0].currentAngle = 15.0;
    line.circuits[1].current = 800.0;
    line.circuits[1].currentAngle = -10.0;
    line.earthWires.push_back({{0.0, 25.0}, 0.005});
    return line;
}

struct Row {
    double x, Bx, By, B;
};

// B from Biot and Savart's law for single wires: each phase's current I∠(θ − φ), θ = 0°, 120°, −120°
// for A, B, C, gives at (x, h) the flux density 0.2·I / d µT at right angles to d.
Row Reference(const Line& line, double x)
{
    std::complex<double> Bx, By;
    for (const Circuit& circuit : line.circuits) {
        for (int p = 0; p < PhaseCount; ++p) {
            const double angle = (120.0 * (p == 0 ? 0 : p == 1 ? 1 : -1) - circuit.currentAngle) * std::numbers::pi / 180;
            const std::complex<double> I = std::polar(*circuit.current, angle);
            const Position at = circuit.positions[static_cast<std::size_t>(p)];
            const double dx = x - at.x, dy = line.height - at.y, d2 = dx * dx + dy * dy;
            Bx += -0.2 * I * dy / d2;
            By += 0.2 * I * dx / d2;
        }
    }
    return {x, std::abs(Bx), std::abs(By), std::hypot(std::abs(Bx), std::abs(By))};
}

// The flux density table's rows as the report prints them.
std::vector<Row> MagneticRows(const std::string& report)
{
    std::vector<Row> rows;
    std::istringstream lines(report.substr(report.find("|B|[µT]")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && rows.size() < 100) {
        Row row{};
        if (std::sscanf(line.c_str(), "%lf\t %lf\t%lf\t%lf", &row.x, &row.Bx, &row.By, &row.B) == 4)
            rows.push_back(row);
    }
    return rows;
}

std::string Utf8Report(const Line& line, const PhasingComparison* phasings = nullptr)
{
    return engine::Windows1250ToUtf8(LineReport(line, LineSolver(line).Solve(GivenPhasing(line)), phasings));
}

// Each circuit says its current and angle after its voltage; µ and ° are Windows-1250's own bytes.
TEST(LineMagneticReport, CircuitsSayTheirCurrentsInWindows1250)
{
    const Line line = TwoCircuitsWithCurrents();
    const std::string report = LineReport(line, ComputeLine(line));
    EXPECT_THAT(report, testing::HasSubstr("toru = 220 [kV]\r\nPr\xb9" "d fazowy toru (skuteczny) = 1200 [A]\r\n"
                                           "K\xb9t op\xf3\x9fnienia pr\xb9" "du wzgl\xea" "dem napi\xea" "cia fazowego = "
                                           "15 [\xb0]\r\n\r\n"));
    EXPECT_THAT(report, testing::HasSubstr("toru = 110 [kV]\r\nPr\xb9" "d fazowy toru (skuteczny) = 800 [A]\r\n"
                                           "K\xb9t op\xf3\x9fnienia pr\xb9" "du wzgl\xea" "dem napi\xea" "cia fazowego = "
                                           "-10 [\xb0]\r\n\r\n"));
    EXPECT_THAT(report, testing::HasSubstr("x [m]\t |Bx|[\xb5T]\t |By|[\xb5T]\t |B|[\xb5T]\r\n"));
}

// The table follows the electric field's and holds Biot and Savart's figures to its six decimals; the
// largest B and its x are the table's; each limit's stretches are interpolated between its rows.
TEST(LineMagneticReport, TablePeakAndLimitsAgreeWithBiotSavart)
{
    Line line = TwoCircuitsWithCurrents();
    line.magneticLimits = {5.0, 75.4, 100.0, 200.0};
    const std::string report = Utf8Report(line);
    const std::size_t electric = report.find("Składowe wektora natężenia pola elektrycznego");
    const std::size_t magnetic = report.find("Składowe wektora indukcji magnetycznej (prądy indukowane w przewodach "
                                             "odgromowych pominięto, ziemia nie przewodzi prądu powrotnego)\r\n");
    const std::size_t electricPeak = report.find("Największe natężenie pola");
    const std::size_t magneticPeak = report.find("Największa indukcja magnetyczna");
    ASSERT_NE(magnetic, std::string::npos);
    EXPECT_LT(electric, magnetic);
    EXPECT_LT(magnetic, electricPeak);
    EXPECT_LT(electricPeak, magneticPeak);

    const std::vector<Row> rows = MagneticRows(report);
    ASSERT_EQ(rows.size(), 100u);
    Profile B{}, x{};
    Row peak = rows[0];
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row wanted = Reference(line, -24.5 + 0.5 * static_cast<double>(k));
        EXPECT_NEAR(rows[k].x, wanted.x, 1e-9) << k;
        EXPECT_NEAR(rows[k].Bx, wanted.Bx, 1e-6) << k;
        EXPECT_NEAR(rows[k].By, wanted.By, 1e-6) << k;
        EXPECT_NEAR(rows[k].B, wanted.B, 1e-6) << k;
        B[k] = rows[k].B;
        x[k] = rows[k].x;
        if (rows[k].B > peak.B)
            peak = rows[k];
    }
    const std::string tail = report.substr(magneticPeak);
    double value = 0, at = 0, H = 0;
    ASSERT_EQ(std::sscanf(tail.substr(tail.find("|B| =")).c_str(), "|B| = %lf [µT] przy x = %lf [m] (H = %lf [A/m])",
                          &value, &at, &H),
              3);
    EXPECT_NEAR(value, peak.B, 1e-6);
    EXPECT_EQ(at, peak.x);
    EXPECT_NEAR(H, peak.B / (4e-1 * std::numbers::pi), 1e-6);  // H = B / μ0, 1 µT = 1 / (0.4π) A/m

    const std::vector<Stretch> above5 = StretchesAbove(B, x, 5.0);
    ASSERT_FALSE(above5.empty());
    const std::string words = "\r\n5 [µT] (H = 4.0 [A/m]): ";
    const std::size_t start = tail.find(words);
    ASSERT_NE(start, std::string::npos);
    double from = 0, to = 0;
    ASSERT_EQ(std::sscanf(tail.substr(start + words.size()).c_str(), "od x = %lf do x = %lf", &from, &to), 2);
    EXPECT_NEAR(from, above5[0].from, 0.01);
    EXPECT_NEAR(to, above5[0].to, 0.01);
    EXPECT_THAT(tail, testing::HasSubstr("\r\n75.4 [µT] (H = 60.0 [A/m], miejsca dostępne dla ludności): "
                                         "nie przekroczona\r\n"
                                         "100 [µT] (H = 79.6 [A/m], zalecenie Rady 1999/519/WE, ogół ludności): "
                                         "nie przekroczona\r\n"
                                         "200 [µT] (H = 159.2 [A/m], ICNIRP 2010, ogół ludności): nie przekroczona\r\n"));
}

// Compared phasings are listed by |E| with their B beside, then once more from the lowest largest B,
// each with the B its phasing gives on its own and the best and worst for B named.
TEST(LineMagneticReport, PhasingsAreRankedByBInASecondList)
{
    const Line line = TwoCircuitsWithCurrents();
    const LineSolver solver(line);
    const PhasingComparison comparison = ComparePhasings(solver);
    const std::string report = Utf8Report(line, &comparison);
    const std::size_t second = report.find("\r\n\r\nTe same wyniki od najmniejszego największego |B|:\r\n\r\n");
    ASSERT_NE(second, std::string::npos);
    EXPECT_THAT(report.substr(0, second), testing::HasSubstr("\r\n1. |E| = "));
    EXPECT_THAT(report.substr(0, second), testing::HasSubstr(" [m], |B| = "));

    std::istringstream lines(report.substr(second + 4));
    std::string text;
    double previous = 0.0;
    std::vector<std::string> phasings;
    int rank = 0;
    while (std::getline(lines, text)) {
        int number = 0;
        double B = 0, x = 0;
        if (std::sscanf(text.c_str(), "%d. |B| = %lf [µT] przy x = %lf", &number, &B, &x) != 3)
            continue;
        EXPECT_EQ(number, ++rank);
        EXPECT_LE(previous, B) << text;
        previous = B;
        const std::string phasing = text.substr(text.find(": tor 1:") + 2);
        phasings.push_back(phasing.substr(0, std::min(phasing.find(" ("), phasing.find(" -"))));
    }
    ASSERT_EQ(rank, static_cast<int>(comparison.ranked.size()));
    const std::string tail = report.substr(second);
    EXPECT_THAT(tail, testing::HasSubstr("\r\nNajlepsza: " + phasings.front() + ", |B| = "));
    EXPECT_THAT(tail, testing::HasSubstr("\r\nNajgorsza: " + phasings.back() + ", |B| = "));
}

// The summary the results dialog shows first is the report's own text: its closing sections from the
// largest |E| to the limits of B, then the best and the worst order by |E| and by B as the rankings end.
TEST(ResultsSummary, IsWhatTheReportSaysAtItsEndWithoutTheRankings)
{
    const Line line = TwoCircuitsWithCurrents();
    const LineSolver solver(line);
    const PhasingComparison comparison = ComparePhasings(solver);
    const LineCase given = solver.Solve(GivenPhasing(line));
    const std::string report = Utf8Report(line, &comparison);
    auto between = [&report](const std::string& first, const std::string& after) {
        const std::size_t from = report.find(first);
        return report.substr(from, report.find(after, from) - from);
    };
    auto lineOf = [&report](const std::string& words, std::size_t from) {
        const std::size_t at = report.find(words, from);
        return report.substr(at, report.find("\r\n", at) + 2 - at);
    };
    const std::size_t byB = report.find("Te same wyniki od najmniejszego największego |B|");
    const std::string expected =
        between("Największe natężenie pola", "\r\n\r\nPorównanie kolejności faz") +
        "\r\n\r\nPorównanie kolejności faz (cała lista w raporcie)\r\n\r\n" + lineOf("Najlepsza: ", 0) +
        lineOf("Najgorsza: ", 0) + "\r\nWedług |B|:\r\n" + lineOf("Najlepsza: ", byB) + lineOf("Najgorsza: ", byB);
    EXPECT_EQ(engine::Windows1250ToUtf8(ResultsSummary(line, given, &comparison)), expected);
    // Without a comparison: the closing sections alone, as the report without one ends.
    const std::string plain = engine::Windows1250ToUtf8(LineReport(line, given));
    EXPECT_EQ(engine::Windows1250ToUtf8(ResultsSummary(line, given)),
              plain.substr(plain.find("Największe natężenie pola")));
}

}  // namespace
}  // namespace line
