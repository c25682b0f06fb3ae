// Degenerate input typed into every exercise's form (the table in degenerate_inputs.h): "Wyniki" shows
// the report the exercise composes from it, or, where it composes none, the previous report again; the
// chart dialog opens with the chart of the last report, a finite y range, and paints on its drawing
// surface. Each case goes degenerate, worked example, degenerate again in one opening of the form, so
// that both a first computation and one after a report are seen. A case that hangs ends at the test
// runner's time-out.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawn_chart.h"
#include "engine/windows1250.h"
#include "form_cases.h"
#include "forms/degenerate_inputs.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "ui/chart_dialog.h"

namespace forms_test {
namespace {

using degenerate::DegenerateInput;
using platform::ModalRun;

// The fields each form's inputs of the table's kinds are typed into.
const degenerate::InputRoles<int>& RolesOf(const FormCase& form)
{
    static const degenerate::InputRoles<int> line = {
        {1012}, {1009}, {1010}, {{1001, 1002}, {1003, 1004}, {1005, 1006}}};
    static const degenerate::InputRoles<int> twoCircuits = {
        {1012}, {1009}, {1010}, {{1001, 1002}, {1003, 1004}, {1005, 1006}, {1017, 1018}, {1019, 1020}, {1021, 1022}}};
    static const degenerate::InputRoles<int> twoLines = {
        {1014}, {1018, 1020}, {1019, 1021},
        {{1001, 1002}, {1003, 1004}, {1005, 1006}, {1009, 1010}, {1011, 1012}, {1013, 1017}}};
    switch (form.formId) {
    case 144:
        return twoCircuits;
    case 148:
        return twoLines;
    default:
        return line;
    }
}

FormValues Degenerate(const FormCase& form, const DegenerateInput& input)
{
    FormValues values = form.example;
    degenerate::Apply(input, RolesOf(form), values.fields);
    values.variant = degenerate::VariantOf(input, form.example.variant);
    return values;
}

struct DegenerateFormCase {
    const FormCase* form;
    const DegenerateInput* input;
};

std::vector<DegenerateFormCase> DegenerateFormCases()
{
    std::vector<DegenerateFormCase> cases;
    for (const FormCase& form : FormCases()) {
        for (const DegenerateInput& input : degenerate::DegenerateInputs()) {
            if (degenerate::AppliesTo(input, form.hasVariant))
                cases.push_back({&form, &input});
        }
    }
    return cases;
}

// The curves and ranges of a chart; not-a-number points count as equal.
void ExpectSameCurves(const ChartModel& actual, const ChartModel& expected)
{
    EXPECT_EQ(actual.xMin, expected.xMin);
    EXPECT_EQ(actual.xMax, expected.xMax);
    EXPECT_EQ(actual.yMin, expected.yMin);
    EXPECT_EQ(actual.yMax, expected.yMax);
    ASSERT_EQ(actual.series.size(), expected.series.size());
    for (std::size_t i = 0; i < actual.series.size(); ++i) {
        EXPECT_EQ(actual.series[i].x, expected.series[i].x) << "series " << i;
        EXPECT_THAT(actual.series[i].y, testing::Pointwise(testing::NanSensitiveDoubleEq(), expected.series[i].y))
            << "series " << i;
    }
}

// The chart dialog's surface painted as the screen paints it, through the chart's drawing pass on the
// Qt device: it must show the chart's background and more than that.
void ExpectPainted(const ModalRun& run, const CWykres& chart)
{
    auto* surface = platform::QtWindow(run.GetDialog())->findChild<platform::DrawingSurface*>();
    ASSERT_NE(surface, nullptr);
    testing_support::ExpectDrawnChart(surface->grab().toImage(), chart);
}

void PrintTo(const DegenerateFormCase& c, std::ostream* out)
{
    *out << c.form->name << " with " << c.input->name;
}

class DegenerateForm : public testing::TestWithParam<DegenerateFormCase> {};

TEST_P(DegenerateForm, FinishesPromptlyWithAReportOrThePreviousOneAndAChartThatPaints)
{
    const FormCase& form = *GetParam().form;
    const DegenerateInput& input = *GetParam().input;
    const FormValues degenerate = Degenerate(form, input);
    const std::vector<FormValues> steps = {degenerate, form.example, degenerate};
    const bool variantRefused = form.variantLimited && (degenerate.variant < 1 || degenerate.variant > 4);

    std::vector<std::string> messages;
    const platform::MessageBoxScript recordMessages([&](std::string_view text) { messages.emplace_back(text); });
    std::vector<std::string> expectedMessages;

    std::string shownReport;     // what the results show: the last report composed, none at first
    Computed shownCharts;        // and the charts of that computation, empty at first
    int resultsShown = 0;
    int chartsShown = 0;
    platform::ModalScript script([&](ModalRun& run) {
        if (run.TemplateId() == form.formId) {
            for (std::size_t step = 0; step < steps.size(); ++step) {
                SCOPED_TRACE(testing::Message() << "step " << step);
                if (!(step == 0 && input.startValues))  // the start values are there already
                    TypeValues(run, form, steps[step]);
                Computed computed = form.compute(steps[step]);
                if (computed.report) {
                    shownReport = *computed.report;
                    shownCharts = std::move(computed);
                }
                if (variantRefused && step != 1)
                    expectedMessages.push_back(platform::IntegerRangeMessage(1, 4));
                run.Click(1000);
            }
            // "Powrót" reads the form, the degenerate values last typed, and refuses only a variant
            // outside 1 to 4.
            run.PressEnter();
            EXPECT_EQ(run.Ended(), !variantRefused);
            if (variantRefused) {
                expectedMessages.push_back(platform::IntegerRangeMessage(1, 4));
                run.PressEscape();
            }
        } else if (run.TemplateId() == form.resultsId) {
            ++resultsShown;
            EXPECT_EQ(run.Text(1001), engine::Windows1250ToUtf8(shownReport));
            run.Click(1002);
            if (form.formId == 148) {
                // The operating states' chart, behind a button the template hides.
                platform::QtControl(run.GetDialog(), 1003)->setEnabled(true);
                platform::QtClick(run.GetDialog(), 1003);
            }
            run.PressEnter();
        } else if (run.TemplateId() == form.chartId || run.TemplateId() == 174) {
            ++chartsShown;
            const CWykres& chart = dynamic_cast<const ChartDialog&>(run.GetDialog()).Chart();
            ExpectSameCurves(chart.model(),
                             (run.TemplateId() == 174 ? shownCharts.statesChart : shownCharts.chart).model());
            EXPECT_TRUE(std::isfinite(chart.model().yMin) && std::isfinite(chart.model().yMax))
                << chart.model().yMin << " to " << chart.model().yMax;
            ExpectPainted(run, chart);
            run.PressEnter();
        } else {
            ADD_FAILURE() << "dialog " << run.TemplateId() << " shown";
        }
    });

    form.make()->DoModal();
    EXPECT_EQ(resultsShown, 3);
    EXPECT_EQ(chartsShown, form.formId == 148 ? 6 : 3);
    EXPECT_EQ(messages, expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(Forms, DegenerateForm, testing::ValuesIn(DegenerateFormCases()),
                         [](const testing::TestParamInfo<DegenerateFormCase>& info) {
                             return std::string(info.param.form->name) + "_" + info.param.input->name;
                         });

}  // namespace
}  // namespace forms_test
