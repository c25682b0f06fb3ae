#pragma once

// A lecturer's own line: any cross-section of one to eight three-phase circuits and their earth wires,
// as a line file describes it and the editor changes it. Lengths in metres (x from the line axis,
// positive to the right; y the height above ground), voltages in kV, field strengths in kV/m, currents
// in A, angles in degrees, flux densities in µT.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/conductor_system.h"

namespace line {

inline constexpr int MaxCircuits = 8;
inline constexpr int MaxBundle = 8;                           // wires per phase position
inline constexpr int MaxWires = engine::MaxLargeConductors;  // phase and earth wires together
inline constexpr int PhaseCount = 3;
inline constexpr double DefaultHeight = 1.8;

struct Position {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Position&) const = default;
};

// One three-phase circuit. Its phase positions are named A, B and C after the phases they carry as
// given; a phasing may hang the phases on them in another order.
struct Circuit {
    std::string name;             // may be empty
    double voltage = 0.0;         // rated phase-to-phase
    double radius = 0.0;          // of one wire (a sub-conductor of a bundle)
    int bundle = 1;               // wires per phase position, 1 … MaxBundle
    double spacing = 0.0;         // between neighbouring wires of a bundle; used when bundle > 1
    std::array<Position, PhaseCount> positions{};  // the bundle centres of A, B and C
    std::optional<double> current{};  // rms of each phase, the whole bundle's; none: the circuit carries none
    double currentAngle = 0.0;        // by which each phase's current lags its phase voltage

    bool operator==(const Circuit&) const = default;
};

struct EarthWire {
    Position position;
    double radius = 0.0;

    bool operator==(const EarthWire&) const = default;
};

// The exposure limits of |E| drawn on the chart and reported when no others are given: 1 kV/m (land
// for housing) and 10 kV/m (places the public reaches) of Poland's 2003 regulation on environmental
// field levels, and 5 kV/m (ICNIRP 2010, general public).
inline const std::vector<double> DefaultLimits = {1.0, 5.0, 10.0};

// The exposure limits of B drawn and reported when no others are given: 75.4 µT, Poland's 60 A/m of
// the same regulation wherever people may be; 100 µT of the EU's recommendation 1999/519/EC; 200 µT
// (ICNIRP 2010, general public).
inline const std::vector<double> DefaultMagneticLimits = {75.4, 100.0, 200.0};

// Peek's surface factor of a stranded wire and the relative air density of 25 °C and 1013 hPa, with
// which the onset of corona on the wires is reckoned when the file gives no others.
inline constexpr double DefaultSurfaceFactor = 0.82;
inline constexpr double DefaultAirDensity = 1.0;

struct Line {
    std::string title;              // may be empty
    double height = DefaultHeight;  // where the field is computed
    // [low, high]: instead of `height`, a span of heights every HeightSpanStep, each point's field the
    // largest over them (CalculationHeights); none: the field at `height` alone.
    std::vector<double> heights;
    // Between the 100 calculation points, x = −49·step … 50·step; none: chosen to cover the line
    // (CalculationStep).
    std::optional<double> step;
    std::vector<Circuit> circuits;
    std::vector<EarthWire> earthWires;
    std::vector<double> limits = DefaultLimits;  // kV/m, in the order given
    std::vector<double> magneticLimits = DefaultMagneticLimits;  // µT, in the order given
    // Of the phase wires and the air, for the onset of corona on them; none: the defaults above. A line
    // that gives either has its wires' surface field in its report.
    std::optional<double> surfaceFactor;
    std::optional<double> airDensity;  // relative to 25 °C and 1013 hPa
    // A CSV file of points measured under the line, relative to the line file's folder; empty: none.
    std::string measurements;

    bool operator==(const Line&) const = default;
};

// Whether any circuit of the line carries a current, so that its magnetic field is computed. Earth
// wires never do: the currents induced in them are neglected.
inline bool HasCurrents(const Line& line)
{
    return std::any_of(line.circuits.begin(), line.circuits.end(),
                       [](const Circuit& circuit) { return circuit.current.has_value(); });
}

// The name of a phase position or a phase: 'A', 'B' or 'C' for 0, 1, 2.
inline char PhaseName(int phase) { return static_cast<char>('A' + phase); }

}  // namespace line
