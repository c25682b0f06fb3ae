/*
 * Writes the text of a result report from values computed elsewhere, doing no calculation beyond
 * scaling the charges. Private functions append each section to a string passed in; the public
 * section functions run them on an empty string, while ResultReport runs them in turn on one
 * buffer, so both ways give identical text.
 */
#include "engine/report.h"

#include <cstddef>

#include "engine/format.h"

namespace engine {
namespace {

// Value of conductor i (from 1) in a per-conductor vector; a vector shorter than the system reads as 0.
Phasor ValueOf(const std::vector<Phasor>& values, int i)
{
    // Conductor 1 is element 0, and the bounds check lets the sections list every conductor even
    // when values are missing.
    const auto index = static_cast<std::size_t>(i - 1);
    return index < values.size() ? values[index] : Phasor{};
}

// Each section is appended to the report as it is formatted, line by line.

void AppendConductorSection(std::string& text, const ConductorSystem& system, ConductorFormat format)
{
    text += "Współrzędne i promienie przewodów\r\n\r\n";
    for (int i = 1; i <= system.size(); ++i) {
        const Conductor& c = system(i);
        // A radius of 0.0135 prints as 0.013500 in full and 0.0135 in short, so the short form
        // keeps more decimals for r than for the coordinates.
        if (format == ConductorFormat::Full)
            AppendFormat(text, "przewód nr %i: x = %f [m] y = %f [m] r = %f [m]\r\n", i, c.x, c.y, c.r);
        else
            AppendFormat(text, "przewód nr %i: x = %.1f [m] y = %.1f [m] r = %.4f [m]\r\n", i, c.x, c.y, c.r);
    }
}

void AppendPotentialSection(std::string& text, const ConductorSystem& system, const PotentialVector& V)
{
    // The leading line breaks separate this section from the one before it, so they also open the
    // text when the section is requested alone. The conductor section has none and follows the
    // header directly.
    text += "\r\n\r\nZespolone potencjały przewodów\r\n\r\n";
    for (int i = 1; i <= system.size(); ++i) {
        const Phasor v = ValueOf(V, i);
        AppendFormat(text, "V(%i) = %f\t%f [kV]\r\n", i, v.re, v.im);
    }
}

void AppendChargeSection(std::string& text, const ConductorSystem& system, const ChargeVector& q)
{
    text += "\r\n\r\nZespolone ładunki przewodów\r\n\r\n";
    for (int i = 1; i <= system.size(); ++i) {
        const Phasor charge = ValueOf(q, i);
        // Dividing by ChargeScale turns kV into C/m, and %g keeps the tiny results readable: 180
        // becomes 1e-08, which %f would print as 0.000000.
        AppendFormat(text, "Q(%i) = %g\t%g [C/m]\r\n", i, charge.re / ChargeScale, charge.im / ChargeScale);
    }
}

void AppendFieldSection(std::string& text, const FieldProfile& profile)
{
    text += "\r\n\r\nSkładowe wektora natężenia pola elektrycznego\r\n\r\nx [m]\t Ex[kV/m]\t\t  Ey[kV/m]\r\n";
    // One row per calculation point, from the most negative x upwards when the step is positive.
    for (std::size_t k = 0; k < profile.x.size(); ++k)
        AppendFormat(text, "%.1f\t %f\t%f\r\n", profile.x[k], profile.Ex[k], profile.Ey[k]);
}

}  // namespace

std::string ConductorSection(const ConductorSystem& system, ConductorFormat format)
{
    std::string text;
    AppendConductorSection(text, system, format);
    return text;
}

std::string PotentialSection(const ConductorSystem& system, const PotentialVector& V)
{
    std::string text;
    AppendPotentialSection(text, system, V);
    return text;
}

std::string ChargeSection(const ConductorSystem& system, const ChargeVector& q)
{
    std::string text;
    AppendChargeSection(text, system, q);
    return text;
}

std::string FieldSection(const FieldProfile& profile)
{
    std::string text;
    AppendFieldSection(text, profile);
    return text;
}

std::string ResultReport(const std::string& header, const ConductorSystem& system, ConductorFormat format,
                         const PotentialVector& V, const ChargeVector& q, const FieldProfile& profile)
{
    // Room for the usual line lengths: about 150 characters per conductor over its three sections and 40
    // per table row.
    std::string text;
    // Six conductors and 100 points reserve 900 + 4000 + 256 characters plus the header. A low
    // estimate costs only a reallocation, never text.
    text.reserve(header.size() + 150 * static_cast<std::size_t>(system.size()) + 40 * profile.x.size() + 256);
    text += header;
    AppendConductorSection(text, system, format);
    AppendPotentialSection(text, system, V);
    AppendChargeSection(text, system, q);
    AppendFieldSection(text, profile);
    return text;
}

}  // namespace engine
