/*
 * Solves both potential vectors with one solver, since they differ only in potentials and share
 * the wires and the step. Both results are stored before `variant` is looked at, so the choice
 * affects only the report and the chart.
 */
#include "exercises/two_variants.h"

#include <cstddef>

#include "chart/chart_style.h"
#include "exercises/field_case.h"
#include "exercises/field_chart.h"
#include "exercises/report_blocks.h"

namespace exercises {

ExerciseResult RunTwoVariants(const engine::ConductorSystem& system,
                              const std::array<engine::PotentialVector, 2>& variants, double s, int variant,
                              const std::string& header, CWykres& chart)
{
    const CaseSolver solver(system, s);
    const std::array<FieldCase, 2> cases = {solver.Solve(variants[0]), solver.Solve(variants[1])};

    ExerciseResult result;
    AddCase(result, "variant1", cases[0]);
    AddCase(result, "variant2", cases[1]);
    if (variant != 1 && variant != 2)
        return result;

    // Variant 1 is index 0. The check above has to come first: variant 0 would turn into a huge
    // unsigned index here.
    const auto chosen = static_cast<std::size_t>(variant - 1);
    result.report = ComposeReport(header, system, engine::ConductorFormat::Full, variants[chosen], cases[chosen]);
    const ChartCurve curves[] = {
        {&cases[0].profile, cases[0].maximum, {platform::SolidPen, 2, chart_style::Red}},
        {&cases[1].profile, cases[1].maximum, {platform::DashPen, 1, chart_style::Blue}},
    };
    SetUpFieldChart(chart, s, 2, curves);
    return result;
}

}  // namespace exercises
