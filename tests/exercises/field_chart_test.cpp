#include "exercises/field_chart.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace exercises {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

struct TopCase {
    double maximum;
    int headroom;
    double top;
};

void PrintTo(const TopCase& c, std::ostream* out)
{
    *out << c.maximum << " + " << c.headroom;
}

class YAxisTopTest : public testing::TestWithParam<TopCase> {};

TEST_P(YAxisTopTest, IsTheWholePartPlusHeadroomOrOneWhenThatIsNoWholeNumberOfTheAxis)
{
    EXPECT_EQ(YAxisTop(GetParam().maximum, GetParam().headroom), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Tops, YAxisTopTest,
                         testing::Values(TopCase{0.0, 2, 2.0}, TopCase{0.69, 2, 2.0}, TopCase{1.53, 2, 3.0},
                                         TopCase{2.411, 1, 3.0}, TopCase{1.019, 1, 2.0}, TopCase{4.29, 2, 6.0},
                                         TopCase{3.0, 2, 5.0}, TopCase{2147483645.9, 2, 2147483647.0},
                                         // The top would overflow an int, the maximum is not a number.
                                         TopCase{2147483646.0, 2, 1.0}, TopCase{1e300, 2, 1.0},
                                         TopCase{Infinity, 2, 1.0}, TopCase{-Infinity, 1, 1.0},
                                         TopCase{NaN, 2, 1.0}, TopCase{-NaN, 1, 1.0}));

engine::FieldProfile ProfileOf(double base)
{
    engine::FieldProfile profile;
    for (std::size_t k = 0; k < profile.Ey.size(); ++k)
        profile.Ey[k] = base + 0.01 * static_cast<double>(k);
    return profile;
}

// A step for which (k − 50)·s and −(50·s) + k·s round differently at many points: the chart must
// carry the former.
TEST(FieldChart, SetsUpRangesGridAxesLabelsAndEveryPointOfEverySeries)
{
    test::NoMessageBox noMessageBox;
    const engine::FieldProfile first = ProfileOf(0.2);
    const engine::FieldProfile second = ProfileOf(1.1);
    const ChartCurve curves[] = {
        {&first, 1.19, {platform::DashDotPen, 3, test::Green}},
        {&second, 2.09, {platform::DotPen, 1, test::Cyan}},
    };
    CWykres chart;
    SetUpFieldChart(chart, 0.3, 2, curves);
    test::ExpectFieldChart(chart, 0.3, 4.0,
                           {{platform::DashDotPen, 3, test::Green, &first},
                            {platform::DotPen, 1, test::Cyan, &second}});
}

TEST(FieldChart, ReplacesSeriesOfAnEarlierSetUpAndShowsThemAll)
{
    const engine::FieldProfile profile = ProfileOf(0.5);
    CWykres chart;
    chart.SetLiczbaSerii(3);
    chart.SetWidocznosc(0, 0);
    const ChartCurve curve{&profile, 1.49, {platform::SolidPen, 2, test::Red}};
    SetUpFieldChart(chart, 1.0, 1, {&curve, 1});
    test::ExpectFieldChart(chart, 1.0, 2.0, {{platform::SolidPen, 2, test::Red, &profile}});
}

struct MaximaCase {
    std::vector<double> maxima;
    double top;  // with headroom 2
};

void PrintTo(const MaximaCase& c, std::ostream* out)
{
    *out << testing::PrintToString(c.maxima);
}

class ChartMaximumTest : public testing::TestWithParam<MaximaCase> {};

// The curves are scanned in order and a later maximum counts only when strictly greater, so a leading
// not-a-number stays and one further on is passed over.
TEST_P(ChartMaximumTest, IsTheLargestOfTheCurvesScannedInOrder)
{
    const engine::FieldProfile profile;
    std::vector<ChartCurve> curves;
    for (const double maximum : GetParam().maxima)
        curves.push_back({&profile, maximum, {}});
    CWykres chart;
    SetUpFieldChart(chart, 1.0, 2, curves);
    EXPECT_EQ(chart.model().yMax, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Maxima, ChartMaximumTest,
                         testing::Values(MaximaCase{{1.78, 1.51, 0.94, 1.09}, 3.0},
                                         MaximaCase{{0.79, 1.08, 0.59, 4.29, 1.78}, 6.0},
                                         MaximaCase{{1.2, NaN, 3.5}, 5.0}, MaximaCase{{NaN, 3.5}, 1.0},
                                         MaximaCase{{2.5, Infinity}, 1.0}));

}  // namespace
}  // namespace exercises
