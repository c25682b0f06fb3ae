/*
 * Computes a line of two separately energised lines for four phase arrangements and five operating
 * states, then reports and charts the chosen arrangement. ComputeCases solves everything up front
 * and stores it in FourCircuitCases, whose State function maps a variant and a state to the stored
 * result. RunExercise6 lists all the cases first and only then composes the report and fills two
 * charts: one compares the arrangements, the other the states of the chosen arrangement. Conductor
 * numbers start at 1, while variant and state indices start at 0.
 */
#include "exercises/exercise6.h"

#include <array>
#include <cstddef>
#include <string>

#include "chart/chart_style.h"
#include "engine/format.h"
#include "exercises/field_case.h"
#include "exercises/field_chart.h"
#include "exercises/four_circuit_line.h"
#include "exercises/report_blocks.h"

namespace exercises {
namespace {

constexpr int VariantCount = 4;
constexpr int StateCount = 5;
// Loops here cast a counter to OperatingState, so the four switched-off states must hold the
// values 0–3, in the order of the names below, and BothEnergised the value 4.
constexpr int SwitchedOffStateCount = 4;  // every state but BothEnergised

// Names of the switched-off states, indexed by OperatingState.
constexpr std::array<const char*, SwitchedOffStateCount> SwitchedOffStateNames = {
    "Line1ZeroPotential", "Line2ZeroPotential", "Line1ZeroCharge", "Line2ZeroCharge"};

// The charges with those of conductors first … first + count − 1 removed.
engine::ChargeVector WithoutCharges(engine::ChargeVector q, int first, int count)
{
    // The vector is taken by value, so the caller's charges stay intact; conductor i sits at index
    // i − 1.
    for (int i = first; i < first + count; ++i)
        q[static_cast<std::size_t>(i - 1)] = {0.0, 0.0};
    return q;
}

struct Variant {
    bool line1Reversed;
    bool line2Reversed;
};

constexpr std::array<Variant, VariantCount> Variants = {{
    {false, false},
    {false, true},
    {true, true},
    {true, false},
}};

// One line energised alone and the other switched off, in both models of a switched-off line: held at
// potential 0 (the charges that solve for the energised line alone), or carrying no charge (those same
// charges with the switched-off line's own removed).
struct SwitchedOff {
    FieldCase zeroPotential;
    FieldCase zeroCharge;
};

// Here `first` and `count` name the conductors of the line that is off, not of the energised one.
// The zero-charge field reuses the charges already solved, so it needs no second solve, but the
// zero-potential case must come first.
SwitchedOff SwitchOff(const CaseSolver& solver, const engine::PotentialVector& otherLineAlone, int first, int count)
{
    SwitchedOff off{solver.Solve(otherLineAlone), {}};
    off.zeroCharge = solver.FieldOf(WithoutCharges(off.zeroPotential.q, first, count));
    return off;
}

// Every case of one computation. A switched-off line's states depend on the other line's arrangement
// only, so variants that arrange the energised line alike share them.
struct FourCircuitCases {
    std::array<engine::PotentialVector, VariantCount> energised;  // both lines, per variant
    std::array<FieldCase, VariantCount> bothEnergised;
    std::array<SwitchedOff, 2> line1Off;  // by line 2's arrangement: symmetric, reversed
    std::array<SwitchedOff, 2> line2Off;  // by line 1's arrangement

    const FieldCase& State(std::size_t v, OperatingState state) const
    {
        const SwitchedOff& line1 = line1Off[Variants[v].line2Reversed ? 1 : 0];
        const SwitchedOff& line2 = line2Off[Variants[v].line1Reversed ? 1 : 0];
        switch (state) {
        case OperatingState::Line1ZeroPotential:
            return line1.zeroPotential;
        case OperatingState::Line2ZeroPotential:
            return line2.zeroPotential;
        case OperatingState::Line1ZeroCharge:
            return line1.zeroCharge;
        case OperatingState::Line2ZeroCharge:
            return line2.zeroCharge;
        case OperatingState::BothEnergised:
            break;
        }
        return bothEnergised[v];
    }
};

FourCircuitCases ComputeCases(const CaseSolver& solver, const Exercise6Input& in)
{
    const engine::PhaseVoltages phases1 = engine::MakePhaseVoltages(in.U1);
    const engine::PhaseVoltages phases2 = engine::MakePhaseVoltages(in.U2);
    FourCircuitCases cases;
    // With both lines energised no two variants share a result, so each is solved. The potentials
    // are kept as well, because the report needs them.
    for (std::size_t v = 0; v < Variants.size(); ++v) {
        cases.energised[v] = FourCircuitPotentials(Arranged(phases1, Variants[v].line1Reversed),
                                                   Arranged(phases2, Variants[v].line2Reversed));
        cases.bothEnergised[v] = solver.Solve(cases.energised[v]);
    }
    // Two arrangements for each of two lines take four solves, where going variant by variant
    // would take eight.
    for (const bool reversed : {false, true}) {
        const auto arrangement = static_cast<std::size_t>(reversed);
        const engine::PotentialVector line2Alone = FourCircuitPotentials({}, Arranged(phases2, reversed));
        const engine::PotentialVector line1Alone = FourCircuitPotentials(Arranged(phases1, reversed), {});
        cases.line1Off[arrangement] = SwitchOff(solver, line2Alone, Line1First, Line1Count);
        cases.line2Off[arrangement] = SwitchOff(solver, line1Alone, Line2First, Line2Count);
    }
    return cases;
}

std::string Header(const Exercise6Input& in, int variant)
{
    using engine::Format;
    const std::string line1 =
        TitleBlock(6, variant) + "Linia nr 1:\r\n\r\n" +
        Format("Znamionowe napięcie międzyfazowe linii nr1 = %.0f [kV]\r\n\r\n", in.U1) + BundleCountBlock(3) +
        PhaseCoordinatesBlock({in.x1A, in.y1A}, {in.x1B, in.y1B}, {in.x1C, in.y1C}) + PhaseRadiusLine(in.r1) +
        "\r\n";
    const std::string line2 =
        "Linia nr 2:\r\n\r\n" + Format("Znamionowe napięcie międzyfazowe linii nr2 = %.0f [kV]\r\n\r\n", in.U2) +
        BundleCountBlock(1) + PhaseCoordinatesBlock({in.x2A, in.y2A}, {in.x2B, in.y2B}, {in.x2C, in.y2C}) +
        EarthWireBlock({in.xO, in.yO}) + RadiiBlock(in.r2, in.rO) + ProfileBlock(in.d);
    return line1 + line2;
}

void SetUpArrangementChart(CWykres& chart, double d, const FourCircuitCases& cases)
{
    static constexpr std::array<platform::Pen, VariantCount> pens = {{
        {platform::SolidPen, 2, chart_style::Red},
        {platform::SolidPen, 1, chart_style::Green},
        {platform::DashPen, 1, chart_style::Blue},
        {platform::DotPen, 1, chart_style::Magenta},
    }};
    std::array<ChartCurve, VariantCount> curves;
    for (std::size_t v = 0; v < curves.size(); ++v) {
        // Must be a reference: the curve stores the address of the profile, and a copy made here
        // would be gone after this pass of the loop.
        const FieldCase& both = cases.bothEnergised[v];
        curves[v] = {&both.profile, both.maximum, pens[v]};
    }
    SetUpFieldChart(chart, d, 2, curves);
}

void SetUpStatesChart(CWykres& chart, double d, const FourCircuitCases& cases, std::size_t v)
{
    static constexpr std::array<platform::Colour, StateCount> colours = {
        chart_style::Red, chart_style::Green, chart_style::Blue, chart_style::Magenta, chart_style::Cyan};
    std::array<ChartCurve, StateCount> curves;
    // Runs over all five states, so BothEnergised comes last and is drawn in cyan.
    for (std::size_t s = 0; s < curves.size(); ++s) {
        const FieldCase& state = cases.State(v, static_cast<OperatingState>(s));
        curves[s] = {&state.profile, state.maximum, {platform::SolidPen, 2, colours[s]}};
    }
    SetUpFieldChart(chart, d, 2, curves);
}

}  // namespace

ExerciseResult RunExercise6(const Exercise6Input& in, int variant, CWykres& arrangementChart, CWykres& statesChart)
{
    const engine::ConductorSystem system = FourCircuitSystem(in);
    const FourCircuitCases cases = ComputeCases(CaseSolver(system, in.d), in);

    ExerciseResult result;
    // Four cases with both lines energised plus 4 × 4 switched-off ones make 20.
    result.cases.reserve(VariantCount * StateCount);
    for (std::size_t v = 0; v < VariantCount; ++v)
        AddCase(result, "variant" + std::to_string(v + 1), cases.bothEnergised[v]);
    // These follow the four plain variants, grouped by variant, with names such as
    // "variant2.Line1ZeroCharge".
    for (std::size_t v = 0; v < VariantCount; ++v) {
        for (std::size_t s = 0; s < SwitchedOffStateCount; ++s) {
            AddCase(result, "variant" + std::to_string(v + 1) + "." + SwitchedOffStateNames[s],
                    cases.State(v, static_cast<OperatingState>(s)));
        }
    }
    // Any other number yields the cases alone, with no report and both charts untouched. The test
    // must precede the index below, where variant 0 would wrap to a huge value.
    if (variant < 1 || variant > VariantCount)
        return result;

    const auto chosen = static_cast<std::size_t>(variant - 1);
    // The report covers the state with both lines energised; the switched-off states appear only
    // among the cases and in the second chart.
    result.report = ComposeReport(Header(in, variant), system, engine::ConductorFormat::Full,
                                  cases.energised[chosen], cases.bothEnergised[chosen]);
    SetUpArrangementChart(arrangementChart, in.d, cases);
    SetUpStatesChart(statesChart, in.d, cases, chosen);
    return result;
}

}  // namespace exercises
