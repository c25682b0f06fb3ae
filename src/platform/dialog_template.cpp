/*
 * Collects a radio group by walking back to its group start, or to position 0, then forward.
 */
#include "platform/dialog_template.h"

namespace platform {

std::vector<std::size_t> RadioGroup(const DialogTemplate& dialogTemplate, std::size_t first)
{
    const std::vector<Control>& controls = dialogTemplate.controls;
    const auto startsGroup = [&](std::size_t i) { return HasStyle(controls[i].style, ControlStyle::GroupStart); };

    std::size_t start = first;
    while (start > 0 && !startsGroup(start))
        --start;
    std::vector<std::size_t> group;
    // With group starts at 2 and 5, `first` 4 scans 2 to 4; `i == start` admits the opening
    // control.
    for (std::size_t i = start; i < controls.size() && (i == start || !startsGroup(i)); ++i) {
        if (controls[i].kind == ControlKind::RadioButton)
            group.push_back(i);
    }
    return group;
}

}  // namespace platform
