#pragma once

// An own line computed through the engine, in the exercises' order of work: the wires, their potential
// coefficients P factored once (Cholesky), then for a phasing the potentials V (each circuit's phases as
// the exercises form them from its own voltage, earth wires at 0), the charges q solving P·q = V and
// |Ex|, |Ey| at the line's height over the 100 calculation points; and |E| = √(|Ex|² + |Ey|²), the modulus a field meter shows.
// When the line carries currents, for the same phasing the current I of every wire (each phase's current
// moves with its phase) and the flux density |Bx|, |By| and B at the same points.
// A line with a span of heights has at each point the field of the height where its modulus is largest:
// |Ex|, |Ey| and |E| of the height with the largest |E|, |Bx|, |By| and B of the height with the largest B
// (each field's own), as the rules limit the modulus a meter shows at any height of the span.

#include <array>
#include <optional>
#include <vector>

#include "engine/cholesky.h"
#include "engine/conductor_system.h"
#include "engine/field.h"
#include "engine/magnetic_field.h"
#include "line/line.h"
#include "line/line_wires.h"

namespace line {

// For each circuit, the phase (0 A, 1 B, 2 C) hung on its positions A, B and C.
using CircuitPhasing = std::array<int, PhaseCount>;
using Phasing = std::vector<CircuitPhasing>;

// A, B, C on positions A, B, C of every circuit: the line as given.
Phasing GivenPhasing(const Line& line);

using Profile = std::array<double, engine::ProfilePointCount>;

// |E| at every point of a profile.
Profile FieldModulus(const engine::FieldProfile& profile);

// The largest value of a profile and the x where it lies; a later point counts only when greater by more
// than PeakTie of the largest so far. The two mirror points of a symmetric line hold one value, which
// rounding in the solve leaves a last bit apart either way: they are one peak, named by its first point,
// whichever way the rounding went.
inline constexpr double PeakTie = 1e-12;
struct Peak {
    double value = 0.0;
    double x = 0.0;
};
Peak LargestOf(const Profile& values, const Profile& x);

// The magnetic field of one phasing.
struct MagneticCase {
    engine::CurrentVector I;          // per wire, earth wires 0
    engine::MagneticProfile profile;  // x, |Bx|, |By| and B
    Profile heightOfB{};              // the calculation height each point's values are from
    Peak largestB;
};

// One phasing of the line computed.
struct LineCase {
    Phasing phasing;
    engine::PotentialVector V;
    engine::ChargeVector q;
    engine::FieldProfile profile;  // x, |Ex| and |Ey|
    Profile E{};                   // |E|
    Profile heightOfE{};           // the calculation height each point's |Ex|, |Ey| and |E| are from
    Peak largestEy;
    Peak largestE;
    std::optional<MagneticCase> magnetic;  // when the line has currents
};

// The currents of a circuit's phases A, B and C, whole bundles': each lags its phase voltage (A at 0°,
// B at +120°, C at −120°) by the circuit's angle φ, so A's is I∠(−φ), B's I∠(120° − φ), C's I∠(−120° − φ).
using PhaseCurrents = std::array<engine::Phasor, PhaseCount>;
PhaseCurrents MakePhaseCurrents(const Circuit& circuit);

// What every phasing of one line shares: its wires, their matrix factored once, and the field factors
// of the calculation points. Made from a line that CheckLine passes.
class LineSolver {
public:
    explicit LineSolver(const Line& line);

    LineCase Solve(const Phasing& phasing) const;

    const Line& line() const { return line_; }
    const LineWires& wires() const { return wires_; }
    const engine::CholeskyFactor& potentialFactor() const { return potentialFactor_; }
    // The calculation heights, low to high, and the calculation points' x.
    const std::vector<double>& heights() const { return heights_; }
    const Profile& x() const { return x_; }
    // The field factors of the calculation points at the calculation height `height` (its index), made when
    // asked: the factors of a span's every height at once would take 0.2 MB a height at 120 wires.
    engine::FieldGeometry Geometry(std::size_t height) const;
    // The phase voltages of each circuit, from its own rated voltage.
    const std::vector<engine::PhaseVoltages>& voltages() const { return voltages_; }
    // The flux density factors of the calculation points at each height, when the line has currents (else
    // none).
    const std::vector<engine::MagneticGeometry>& magneticGeometries() const { return magneticGeometries_; }
    // The phase currents of each circuit, A, B and C; all 0 in a circuit that carries none.
    const std::vector<PhaseCurrents>& currents() const { return currents_; }

private:
    MagneticCase SolveMagnetic(const Phasing& phasing) const;

    Line line_;
    LineWires wires_;
    engine::CholeskyFactor potentialFactor_;
    double step_;
    std::vector<double> heights_;
    Profile x_{};
    std::vector<engine::PhaseVoltages> voltages_;
    std::vector<engine::MagneticGeometry> magneticGeometries_;
    std::vector<PhaseCurrents> currents_;
};

// The phase voltage `phase` (0 A, 1 B, 2 C) of a circuit's voltages.
engine::Phasor PhaseVoltage(const engine::PhaseVoltages& voltages, int phase);

// The current in each of a bundle's `bundle` wires when the whole bundle carries `current`.
engine::Phasor WireShare(engine::Phasor current, int bundle);

// The line as given.
LineCase ComputeLine(const Line& line);

}  // namespace line
