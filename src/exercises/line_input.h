#pragma once

// The input fields of the single-line exercises, named as the dialogs label them: the right-hand
// circuit's phase positions A, B, C, the entered earth wire, the line data and the step between
// calculation points. Lengths in m, U in kV.

namespace exercises {

struct LineInput {
    double xA = 0.0;
    double yA = 0.0;
    double xB = 0.0;
    double yB = 0.0;
    double xC = 0.0;
    double yC = 0.0;
    double xg = 0.0;  // earth wire
    double yg = 0.0;
    double U = 0.0;   // rated phase-to-phase voltage
    double r = 0.0;   // phase conductor radius
    double rg = 0.0;  // earth-wire radius
    double s = 0.0;   // distance between calculation points

    friend bool operator==(const LineInput&, const LineInput&) = default;
};

// A line whose phases are bundles: d is the distance between neighbouring sub-conductors.
struct BundledLineInput : LineInput {
    double d = 0.0;

    friend bool operator==(const BundledLineInput&, const BundledLineInput&) = default;
};

}  // namespace exercises
