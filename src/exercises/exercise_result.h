#pragma once

// What one exercise computation hands back besides the charts it sets up: the report of the chosen
// phase arrangement and the field profile of every case it computed.

#include <optional>
#include <string>
#include <vector>

#include "engine/field.h"

namespace exercises {

// One computed phase arrangement or operating state.
struct CaseProfile {
    std::string name;  // "case", "variant2", "variant3.Line1ZeroCharge", …
    engine::FieldProfile profile;
    double maximum = 0.0;  // the largest |Ey| of the profile
};

struct ExerciseResult {
    // Windows-1250 bytes with CR LF line ends; empty when the chosen variant is not one the exercise
    // has, so that the caller keeps the previous report.
    std::optional<std::string> report;
    std::vector<CaseProfile> cases;  // in the order the exercise lists them
};

}  // namespace exercises
