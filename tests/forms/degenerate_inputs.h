#pragma once

// Input no one means but anyone can type, as one table for every exercise and every way in (the input
// forms, trasol-cli): the values a fresh form shows (all 0, variant 1), calculation points 0, −1, 1e10
// and 1e-300 m apart, a voltage of 1e300 kV on wires of radius 1e-300 m, every phase wire at one place,
// and variant numbers the exercise does not have. Apart from the start values, each case changes a few
// inputs of the exercise's worked layout and leaves the rest as they are.

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace degenerate {

// Where an exercise keeps the inputs the cases change, by the key its way in uses (a control id, a name).
template <class Key>
struct InputRoles {
    std::vector<Key> spacings;                // the distance between calculation points
    std::vector<Key> voltages;                // every rated voltage
    std::vector<Key> phaseRadii;              // the radius of every phase wire
    std::vector<std::pair<Key, Key>> phases;  // x and y of every phase position entered
};

struct DegenerateInput {
    const char* name;
    bool startValues = false;  // every input 0 and variant 1 instead of the worked layout
    std::optional<double> spacing;
    std::optional<double> voltage;
    std::optional<double> phaseRadius;
    bool coinciding = false;     // every phase at the place of the first
    std::optional<int> variant;  // for the exercises with variants only
};

inline const std::vector<DegenerateInput>& DegenerateInputs()
{
    static const std::vector<DegenerateInput> inputs = {
        // name                     start  spacing  voltage  radius  coinciding variant
        {"StartValues",             true,  {},      {},      {},     false,     {}},
        {"SpacingZero",             false, 0.0,     {},      {},     false,     {}},
        {"SpacingMinusOne",         false, -1.0,    {},      {},     false,     {}},
        {"SpacingHuge",             false, 1e10,    {},      {},     false,     {}},
        {"SpacingTiny",             false, 1e-300,  {},      {},     false,     {}},
        {"HugeVoltageOnTinyWires",  false, {},      1e300,   1e-300, false,     {}},
        {"CoincidingWires",         false, {},      {},      {},     true,      {}},
        {"VariantMinusThree",       false, {},      {},      {},     false,     -3},
        {"VariantSeven",            false, {},      {},      {},     false,     7},
    };
    return inputs;
}

// Whether the case means anything for an exercise: a variant number only where the exercise has variants.
inline bool AppliesTo(const DegenerateInput& input, bool hasVariants)
{
    return !input.variant || hasVariants;
}

// The worked layout's `values` as the case has them.
template <class Key>
void Apply(const DegenerateInput& input, const InputRoles<Key>& roles, std::map<Key, double>& values)
{
    if (input.startValues) {
        for (auto& [key, value] : values)
            value = 0.0;
    }
    const auto set = [&values](const std::vector<Key>& keys, std::optional<double> value) {
        for (const Key& key : keys) {
            if (value)
                values.at(key) = *value;
        }
    };
    set(roles.spacings, input.spacing);
    set(roles.voltages, input.voltage);
    set(roles.phaseRadii, input.phaseRadius);
    if (input.coinciding) {
        const double x = values.at(roles.phases.front().first);
        const double y = values.at(roles.phases.front().second);
        for (const auto& [xKey, yKey] : roles.phases) {
            values.at(xKey) = x;
            values.at(yKey) = y;
        }
    }
}

// The variant the case computes, given the one the worked layout uses.
inline int VariantOf(const DegenerateInput& input, int workedVariant)
{
    return input.variant.value_or(input.startValues ? 1 : workedVariant);
}

}  // namespace degenerate
