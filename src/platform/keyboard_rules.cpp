/*
 * Answers both questions by scanning the template's controls in their order, so the first match
 * wins and no state is kept.
 */
#include "platform/keyboard_rules.h"

#include "platform/control_kinds.h"

namespace platform {

std::optional<std::size_t> FirstTabStop(const DialogTemplate& dialogTemplate)
{
    const std::vector<Control>& controls = dialogTemplate.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (TakesTab(controls[i]) && IsUsable(controls[i]))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ButtonForEnter(const DialogTemplate& dialogTemplate, std::optional<std::size_t> focused)
{
    const std::vector<Control>& controls = dialogTemplate.controls;
    // An index past the last control counts as no focus.
    if (focused && *focused < controls.size() && IsPushButton(controls[*focused].kind))
        return focused;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Only Hidden is tested, so a disabled default button is still returned and ends the
        // search.
        if (controls[i].kind == ControlKind::DefaultPushButton && !HasStyle(controls[i].style, ControlStyle::Hidden))
            return i;
    }
    return std::nullopt;
}

}  // namespace platform
