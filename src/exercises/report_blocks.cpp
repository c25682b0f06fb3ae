/*
 * Builds the Polish report text block by block and has ComposeReport join it with the results and
 * encode the whole.
 */
#include "exercises/report_blocks.h"

#include "engine/format.h"
#include "engine/windows1250.h"

namespace exercises {

using engine::Format;

std::string TitleBlock(int exercise)
{
    return Format("ZADANIE NR %i\r\n\r\n", exercise);
}

std::string TitleBlock(int exercise, int variant)
{
    return Format("ZADANIE NR %i - do obliczeń przyjęto wariant %i\r\n\r\n", exercise, variant);
}

std::string VoltageBlock(double U)
{
    // %.0f rounds to whole kilovolts: 110.4 prints as 110.
    return Format("Znamionowe napięcie międzyfazowe linii = %.0f [kV]\r\n\r\n", U);
}

std::string EarthWireBlock(Point earthWire)
{
    return "Przewody odgromowe\r\n" + EarthWireCoordinates(earthWire) + "\r\n";
}

std::string RadiiBlock(double r, double rg)
{
    return PhaseRadiusLine(r) + Format("Promień przewodów odgromowych = %f [m]\r\n\r\n", rg);
}

std::string ProfileBlock(double s)
{
    // The height 1.8 is fixed text, so a change of the calculation height must be repeated here;
    // %f prints a step of 0.5 as 0.500000.
    return Format("Natężenie pola zostało obliczone na wysokožci = 1.8 [m]\r\n"
                  "Przyjęta odległość między punktami obliczeniowymi x = %f [m]\r\n\r\n",
                  s);
}

std::string ComposeReport(const std::string& header, const engine::ConductorSystem& system,
                          engine::ConductorFormat format, const engine::PotentialVector& V,
                          const FieldCase& reported)
{
    // Encoding happens once, at the end, so the header must arrive as UTF-8; V must follow the
    // system's conductor order.
    return engine::Utf8ToWindows1250(
        engine::ResultReport(header, system, format, V, reported.q, reported.profile));
}

}  // namespace exercises
