#pragma once

// The exercise report: the exercise's own header, put together from the blocks below and the conductor
// blocks the own line's report prints too (engine/report_header.h), then the engine's conductor,
// potential, charge and field sections, converted once to the Windows-1250 bytes that are shown and
// saved. Every line of a block ends with CR LF; a block that the header follows with a blank line carries
// that blank line itself.

#include <string>

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "engine/report.h"
#include "engine/report_header.h"
#include "exercises/field_case.h"

namespace exercises {

using engine::BundleCountBlock;
using engine::EarthWireCoordinates;
using engine::PhaseCoordinatesBlock;
using engine::PhaseRadiusLine;
using engine::Point;

// "ZADANIE NR n", blank line.
std::string TitleBlock(int exercise);

// "ZADANIE NR n - do obliczeń przyjęto wariant v", blank line.
std::string TitleBlock(int exercise, int variant);

// "Znamionowe napięcie międzyfazowe linii = U [kV]" (no decimals), blank line.
std::string VoltageBlock(double U);

// "Przewody odgromowe" (the plural heading, also for one wire), the coordinates, blank line.
std::string EarthWireBlock(Point earthWire);

// The phase and earth-wire radii, blank line.
std::string RadiiBlock(double r, double rg);

// The fixed calculation height and the distance s between calculation points, blank line.
std::string ProfileBlock(double s);

// header + the four sections of the case reported, in Windows-1250.
std::string ComposeReport(const std::string& header, const engine::ConductorSystem& system,
                          engine::ConductorFormat format, const engine::PotentialVector& V,
                          const FieldCase& reported);

}  // namespace exercises
