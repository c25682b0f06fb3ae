#pragma once

// What each kind of template control is to the user, the same on every toolkit: which controls take the
// focus and clicks, which are only drawn, and the size an icon is shown at.

#include "platform/dialog_template.h"

namespace platform {

// The system's large icon, as dialogs show it: an Icon control's picture is scaled to this many pixels
// square.
inline constexpr int IconPixels = 32;

constexpr bool IsPushButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton;
}

// A check box or radio button: it toggles itself when clicked.
constexpr bool IsChoice(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

constexpr bool IsEdit(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::MultiLineEdit;
}

// A picture or icon is placed at its corner and takes its own size, not its rectangle's.
constexpr bool IsPicture(ControlKind kind)
{
    return kind == ControlKind::Picture || kind == ControlKind::Icon;
}

// Static controls are only drawn: they take neither the focus nor clicks, which go through them to
// whatever lies below.
constexpr bool IsStatic(ControlKind kind)
{
    return kind == ControlKind::GroupBox || kind == ControlKind::Text || IsPicture(kind) ||
           kind == ControlKind::Frame;
}

// The controls Tab moves between, in template order: buttons, edit fields, and frames marked as tab stops.
constexpr bool TakesTab(const Control& control)
{
    return IsPushButton(control.kind) || IsChoice(control.kind) || IsEdit(control.kind) ||
           (control.kind == ControlKind::Frame && HasStyle(control.style, ControlStyle::TabStop));
}

// The arrow keys, and Page Up and Page Down, which step through what a frame shows.
enum class Arrow { Left, Right, Up, Down, PageUp, PageDown };

// The arrow keys a control leaves to its dialog: Up and Down in a single-line edit field, whose cursor
// only moves along its line (a table of fields moves between its rows with them), and every arrow and
// page key in a frame that takes the focus (what it draws moves with them, or steps through them). Other
// controls keep them.
constexpr bool LeavesArrowToDialog(const Control& control, Arrow arrow)
{
    if (control.kind == ControlKind::Edit)
        return arrow == Arrow::Up || arrow == Arrow::Down;
    return control.kind == ControlKind::Frame && HasStyle(control.style, ControlStyle::TabStop);
}

// Hidden and disabled controls take neither the focus nor clicks; nothing enables them later, and only
// the dialog itself shows or hides them (Dialog::ShowDlgItem).
constexpr bool IsUsable(const Control& control)
{
    return !HasStyle(control.style, ControlStyle::Hidden) && !HasStyle(control.style, ControlStyle::Disabled);
}

}  // namespace platform
