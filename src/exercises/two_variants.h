#pragma once

// Exercises 1 and 5: a double-circuit line computed in both of its phase arrangements on one inverted
// matrix. The chosen variant, 1 or 2, is reported; the chart always shows both, variant 1 as series 0
// (red, solid, 2 pixels) and variant 2 as series 1 (blue, dashed, 1 pixel). Any other variant number
// still computes both, but composes no report and leaves the chart as it was.

#include <array>
#include <string>

#include "chart/wykres.h"
#include "engine/conductor_system.h"
#include "engine/field.h"
#include "exercises/exercise_result.h"

namespace exercises {

// `variants` holds the potentials of variant 1 and variant 2; `header` is the report's header for the
// chosen variant. The cases are named "variant1" and "variant2".
ExerciseResult RunTwoVariants(const engine::ConductorSystem& system,
                              const std::array<engine::PotentialVector, 2>& variants, double s, int variant,
                              const std::string& header, CWykres& chart);

}  // namespace exercises
