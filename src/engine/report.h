#pragma once

// The common part of every exercise's result report: after the exercise's own header, four sections
// listing the conductors, their complex potentials, their complex charges and the field profile.
// The text is UTF-8 with CR LF line ends; Utf8ToWindows1250 makes the stored report of it.

#include <string>

#include "engine/conductor_system.h"
#include "engine/field.h"

namespace engine {

enum class ConductorFormat {
    Full,   // x, y and r with six decimals
    Short,  // x and y with one decimal, r with four
};

std::string ConductorSection(const ConductorSystem& system, ConductorFormat format);
std::string PotentialSection(const ConductorSystem& system, const PotentialVector& V);
std::string ChargeSection(const ConductorSystem& system, const ChargeVector& q);
std::string FieldSection(const FieldProfile& profile);

// header + ConductorSection + PotentialSection + ChargeSection + FieldSection, nothing in between.
std::string ResultReport(const std::string& header, const ConductorSystem& system, ConductorFormat format,
                         const PotentialVector& V, const ChargeVector& q, const FieldProfile& profile);

}  // namespace engine
