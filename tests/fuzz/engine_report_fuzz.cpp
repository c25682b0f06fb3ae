// The engine and its report on any conductor system of 1 to 39 wires, built by the engine's own
// operations (single wires, bundles, earth wires, mirrored circuits and bundles) from any numbers —
// zeros, negatives, huge, tiny, infinite and not-a-number coordinates, radii, voltages and steps — with
// any phase arrangement: the sanitizers watch for undefined behaviour, and the properties below hold
// whatever the numbers.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "engine/report.h"
#include "engine/windows1250.h"
#include "fuzz_support.h"

namespace {

using fuzzing::FuzzInput;
using fuzzing::Require;

bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Every read is a statement of its own or an element of a braced list, both evaluated in order, so that
// an input means the same case whichever compiler built the target.
engine::ConductorSystem AnySystem(FuzzInput& in)
{
    engine::ConductorSystem system;
    const int operations = in.Int(1, 48);
    for (int op = 0; op < operations; ++op) {
        switch (in.Int(0, 4)) {
        case 0:
            system.Append({in.Number(), in.Number(), in.Number()});
            break;
        case 1: {
            const double x = in.Number();
            const double y = in.Number();
            const double r = in.Number();
            const int bundleSize = in.Int(0, 5);
            engine::AddBundle(system, x, y, r, bundleSize, in.Number());
            break;
        }
        case 2: {
            const double x = in.Number();
            const double y = in.Number();
            engine::AddEarthWire(system, x, y, in.Number());
            break;
        }
        case 3:
            engine::MirrorCircuit(system);
            break;
        default:
            engine::MirrorBundle(system, in.Int(-1, engine::MaxConductors + 1));
            break;
        }
    }
    if (system.size() == 0)
        system.Append({in.Number(), in.Number(), in.Number()});
    system.phaseConductorCount = in.Int(-1, engine::MaxConductors + 1);
    system.secondCircuitOffset = in.Int(-1, engine::MaxConductors + 1);
    return system;
}

// Each conductor held at one of the phases, at 0, or at any phasor; the vector may also be shorter or
// longer than the system.
engine::PotentialVector AnyPotentials(FuzzInput& in, const engine::PhaseVoltages& phases, int conductors)
{
    engine::PotentialVector V(static_cast<std::size_t>(in.Int(0, conductors + 1)));
    for (engine::Phasor& v : V) {
        switch (in.Int(0, 4)) {
        case 0: v = phases.A; break;
        case 1: v = phases.B; break;
        case 2: v = phases.C; break;
        case 3: v = {}; break;
        default: v = {in.Number(), in.Number()}; break;
        }
    }
    return V;
}

void CheckMatrixIsSymmetric(const engine::PotentialMatrix& P)
{
    for (int i = 1; i <= P.order(); ++i) {
        for (int j = 1; j < i; ++j)
            Require(Same(P(i, j), P(j, i)), "the potential coefficients are not symmetric");
    }
}

void CheckMaximum(const engine::FieldProfile& profile, double maximum)
{
    bool found = false;
    for (const double Ey : profile.Ey) {
        found = found || Same(Ey, maximum);
        Require(!(Ey > maximum), "a point of the profile exceeds its maximum");
    }
    Require(found, "the maximum is none of the profile's values");
}

// Header 2 line ends, then (2 + n) + (4 + n) + (4 + n) + (5 + 100); every CR followed by LF and every
// LF preceded by CR, and the text survives the round trip through Windows-1250 unchanged.
void CheckReport(const std::string& report, int n)
{
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\r') {
            Require(i + 1 < report.size() && report[i + 1] == '\n', "a CR without LF in the report");
            ++lineEnds;
        } else if (report[i] == '\n') {
            Require(i > 0 && report[i - 1] == '\r', "an LF without CR in the report");
        }
    }
    Require(lineEnds == static_cast<std::size_t>(117 + 3 * n), "the report has other lines than its sections");
    Require(report.ends_with("\r\n"), "the report does not end with its last table row");
    const std::string stored = engine::Utf8ToWindows1250(report);
    Require(stored.find('?') == std::string::npos, "the report holds a character Windows-1250 lacks");
    Require(engine::Windows1250ToUtf8(stored) == report, "the report does not survive Windows-1250");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const engine::ConductorSystem system = AnySystem(in);
    const int n = system.size();
    Require(n >= 1 && n <= engine::MaxConductors, "the system holds more wires than the engine takes");

    engine::PotentialMatrix P = engine::BuildPotentialMatrix(system);
    Require(P.order() == n, "the matrix order is not the number of wires");
    CheckMatrixIsSymmetric(P);
    P.Invert();

    const engine::PhaseVoltages phases = engine::MakePhaseVoltages(in.Number());
    const engine::PotentialVector V = AnyPotentials(in, phases, n);
    const engine::ChargeVector q =
        engine::ComputeCharges(P, V, system.phaseConductorCount, system.secondCircuitOffset);
    Require(q.size() == static_cast<std::size_t>(n), "not every conductor receives a charge");

    const engine::FieldProfile profile = engine::ComputeFieldProfile(system, q, in.Number());
    CheckMaximum(profile, engine::ProfileMaximum(profile));

    const auto format = in.Bool() ? engine::ConductorFormat::Full : engine::ConductorFormat::Short;
    CheckReport(engine::ResultReport("ZADANIE NR 0\r\n\r\n", system, format, V, q, profile), n);
    return 0;
}
