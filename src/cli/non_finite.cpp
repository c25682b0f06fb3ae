/*
 * Checks a run from both ends: one function looks for NaN or infinity in the computed profiles,
 * the other names the inputs that could not describe a real conductor.
 */
#include "cli/non_finite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/number_text.h"

namespace cli {
namespace {

bool AllFinite(std::span<const double> values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

bool IsRadiusOrHeight(std::string_view name)
{
    // Goes by the first letter alone: "r" and "yA" match, "xA" does not.
    return name.starts_with('r') || name.starts_with('y');
}

}  // namespace

bool HoldsNonFiniteValues(const exercises::ExerciseResult& result)
{
    // One bad value in one case is enough. An empty series counts as finite, as all_of holds for
    // an empty range.
    return std::any_of(result.cases.begin(), result.cases.end(), [](const exercises::CaseProfile& computed) {
        const engine::FieldProfile& profile = computed.profile;
        return !AllFinite(profile.x) || !AllFinite(profile.Ex) || !AllFinite(profile.Ey) ||
               !std::isfinite(computed.maximum);
    });
}

std::string ImpossibleInputs(const Exercise& exercise, std::span<const double> values)
{
    std::string named;
    for (std::size_t i = 0; i < exercise.inputs.size() && i < values.size(); ++i) {
        const std::string_view name = exercise.inputs[i].name;
        // Written as !(value > 0.0) rather than value <= 0.0 so that a NaN input is named too.
        if (IsRadiusOrHeight(name) && !(values[i] > 0.0))
            named.append(named.empty() ? "" : ", ").append(name).append(" = ").append(platform::DoubleText(values[i]));
    }
    return named;
}

}  // namespace cli
