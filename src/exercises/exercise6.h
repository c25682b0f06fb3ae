#pragma once

// Exercise 6, a four-circuit M52 tower carrying two double-circuit lines. Line 1 has bundles of three
// sub-conductors in a triangle of side a, line 2 single conductors; the user enters the right circuit of
// each line and the right earth wire, the left ones are their mirror images. Each line is either
// symmetric (A, B, C on positions A, B, C of both circuits) or reversed (the right circuit C, B, A):
//   variant 1: line 1 symmetric, line 2 symmetric     variant 3: line 1 reversed, line 2 reversed
//   variant 2: line 1 symmetric, line 2 reversed      variant 4: line 1 reversed, line 2 symmetric
// Besides both lines energised, every variant is computed with one line switched off, held either at
// potential 0 or without charge (the operating states).

#include "chart/wykres.h"
#include "exercises/exercise_result.h"

namespace exercises {

// The dialog's fields; prefix 1 line 1, prefix 2 line 2. Lengths in m, voltages in kV.
struct Exercise6Input {
    double x1A = 0.0;
    double y1A = 0.0;
    double x1B = 0.0;
    double y1B = 0.0;
    double x1C = 0.0;
    double y1C = 0.0;
    double x2A = 0.0;
    double y2A = 0.0;
    double x2B = 0.0;
    double y2B = 0.0;
    double x2C = 0.0;
    double y2C = 0.0;
    double xO = 0.0;  // earth wire
    double yO = 0.0;
    double U1 = 0.0;  // rated phase-to-phase voltage of line 1
    double r1 = 0.0;  // radius of each sub-conductor of line 1
    double U2 = 0.0;
    double r2 = 0.0;
    double rO = 0.0;  // earth-wire radius
    double d = 0.0;   // distance between calculation points
    double a = 0.0;   // side of line 1's triangular bundle

    friend bool operator==(const Exercise6Input&, const Exercise6Input&) = default;
};

// The states of one variant, numbered as the series of the operating-states chart.
enum class OperatingState {
    Line1ZeroPotential,  // line 1 switched off and earthed
    Line2ZeroPotential,
    Line1ZeroCharge,     // line 1 switched off and carrying no charge
    Line2ZeroCharge,
    BothEnergised,
};

// Computes the four variants and their sixteen switched-off states on one inverted matrix. For variant
// 1 … 4 composes the report of that variant with both lines energised, charts all four variants on
// arrangementChart and the five states of the chosen variant on statesChart; for any other number leaves
// both charts as they were. Cases: "variant1" … "variant4", then for V = 1 … 4 "variantV.Line1ZeroPotential",
// "variantV.Line2ZeroPotential", "variantV.Line1ZeroCharge", "variantV.Line2ZeroCharge".
ExerciseResult RunExercise6(const Exercise6Input& input, int variant, CWykres& arrangementChart, CWykres& statesChart);

}  // namespace exercises
