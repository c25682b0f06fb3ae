#pragma once

// Exercise 5, tower D24S: a double-circuit line whose two circuits are entered separately (single
// conductors), with one earth wire. Variant 1 carries A, B, C on positions A, B, C of both circuits;
// variant 2 reverses the right circuit to C, B, A.

#include "chart/wykres.h"
#include "exercises/exercise_result.h"

namespace exercises {

// The dialog's fields; suffix L the left circuit, R the right. Lengths in m, U in kV.
struct Exercise5Input {
    double xAL = 0.0;
    double yAL = 0.0;
    double xBL = 0.0;
    double yBL = 0.0;
    double xCL = 0.0;
    double yCL = 0.0;
    double xAR = 0.0;
    double yAR = 0.0;
    double xBR = 0.0;
    double yBR = 0.0;
    double xCR = 0.0;
    double yCR = 0.0;
    double xO = 0.0;  // earth wire
    double yO = 0.0;
    double U = 0.0;   // rated phase-to-phase voltage
    double rF = 0.0;  // phase conductor radius
    double rO = 0.0;  // earth-wire radius
    double d = 0.0;   // distance between calculation points

    friend bool operator==(const Exercise5Input&, const Exercise5Input&) = default;
};

// Computes both variants; for variant 1 or 2 composes its report and charts both variants.
// Cases: "variant1", "variant2".
ExerciseResult RunExercise5(const Exercise5Input& input, int variant, CWykres& chart);

}  // namespace exercises
