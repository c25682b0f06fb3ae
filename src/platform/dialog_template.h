#pragma once

// Dialog templates as data: the window's size, caption and frame, and its controls in tab order,
// everything measured in dialog units (platform/dialog_units.h). A template is written by hand as an
// aggregate, most easily with the makers at the end:
//
//     const platform::DialogTemplate ResultsTemplate = {
//         .id = 132, .width = 330, .height = 190, .caption = "ZADANIE 1 - WYNIKI",
//         .controls = {
//             platform::DefaultPushButton(platform::IdOk, "Powrót", {267, 24, 50, 14}),
//             platform::MultiLineEdit(1001, {19, 24, 237, 141}),
//             platform::PushButton(1000, "Zapisz", {267, 57, 50, 14}),
//             platform::Picture(188, {0, 0, 20, 20}),
//         }};

#include <string_view>
#include <vector>

#include "platform/dialog_units.h"

namespace platform {

// Control ids with a meaning of their own: OK and Cancel are also the results of a modal run.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int StaticId = -1;  // the id of controls nobody addresses

enum class ControlKind {
    PushButton,         // raises its command when clicked
    DefaultPushButton,  // the same, and Enter presses it wherever the focus is but on another button
    RadioButton,        // automatic: checking one unchecks the others of its group
    CheckBox,           // automatic, two states, flat; the whole control takes the click
    Edit,               // single line, text centred, border
    MultiLineEdit,      // border, vertical scroll bar, no word wrap; Enter goes to the default button
    GroupBox,           // a titled frame around other controls
    Text,               // static text, left-aligned and wrapped
    Picture,            // the SVG ":/pictures/<picture>.svg" at its own pixel size, nothing if missing
    Icon,               // the same picture scaled to the system's icon size, 32 × 32 pixels
    Frame,              // static black frame with a sunken edge, inside which a dialog may draw
};

// A frame's client area, where a dialog draws, lies inside an edge this many pixels wide on every side:
// a two-pixel sunken client edge and a one-pixel static edge.
inline constexpr int FrameEdgeWidth = 3;

enum class ControlStyle : unsigned {
    None = 0,
    GroupStart = 1u << 0,  // a radio group runs from a group start to the next one
    Hidden = 1u << 1,
    Disabled = 1u << 2,
    Centred = 1u << 3,  // the text of a check box or static text centred (a check box's also vertically)
    TabStop = 1u << 4,  // a frame that takes the focus by Tab and click, and with it the arrow keys
    ScrollsSideways = 1u << 5,  // a multi-line field with a horizontal scroll bar where its lines are longer
    ReadOnly = 1u << 6,         // a field that shows its text, to be read, selected and copied, not changed
    // In a window that may be made larger, what a control does with the room gained: its right edge or its
    // bottom edge follows the window's, or the whole control keeps its distance from the right edge.
    GrowsAcross = 1u << 7,
    GrowsDown = 1u << 8,
    FollowsRightEdge = 1u << 9,
};

constexpr ControlStyle operator|(ControlStyle a, ControlStyle b)
{
    return static_cast<ControlStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasStyle(ControlStyle styles, ControlStyle style)
{
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(style)) != 0;
}

struct Control {
    ControlKind kind = ControlKind::Text;
    int id = StaticId;
    std::string_view text = {};  // UTF-8; a button's '&' underlines the next letter
    DialogRect rect = {};        // a picture or icon is placed at its corner and takes its own size
    ControlStyle style = ControlStyle::None;
    int picture = 0;  // the resource id of a picture
};

enum class DialogFrame {
    Caption,  // modal frame with a title bar: caption, system menu and close box
    Popup,    // modal frame without title bar: the caption is not drawn, but names the window to the task bar
              // and to screen readers
};

// The template's font. Every dialog is set in the program's dialog sans at this size: the face is
// used where it is installed, Liberation Sans (Arial's metrics) elsewhere.
struct DialogFont {
    std::string_view face = "MS Sans Serif";
    int points = 8;
};

struct DialogTemplate {
    int id = 0;
    int width = 0;  // the client area, in dialog units
    int height = 0;
    std::string_view caption = {};
    DialogFrame frame = DialogFrame::Caption;
    DialogFont font = {};
    std::vector<Control> controls = {};  // in tab order; where controls overlap, the earlier one is on top
    bool resizable = false;  // the user may make the window larger than its size; its controls follow their styles
};

constexpr Control PushButton(int id, std::string_view text, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::PushButton, id, text, rect, style};
}

constexpr Control DefaultPushButton(int id, std::string_view text, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::DefaultPushButton, id, text, rect, style};
}

constexpr Control RadioButton(int id, std::string_view text, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::RadioButton, id, text, rect, style};
}

constexpr Control CheckBox(int id, std::string_view text, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::CheckBox, id, text, rect, style};
}

constexpr Control Edit(int id, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::Edit, id, {}, rect, style};
}

constexpr Control MultiLineEdit(int id, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::MultiLineEdit, id, {}, rect, style};
}

constexpr Control GroupBox(std::string_view text, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::GroupBox, StaticId, text, rect, style};
}

constexpr Control Text(std::string_view text, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::Text, StaticId, text, rect, style};
}

constexpr Control Picture(int picture, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::Picture, StaticId, {}, rect, style, picture};
}

constexpr Control Icon(int picture, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::Icon, StaticId, {}, rect, style, picture};
}

constexpr Control Frame(int id, DialogRect rect, ControlStyle style = {})
{
    return {ControlKind::Frame, id, {}, rect, style};
}

// The positions in `dialogTemplate.controls` of the radio buttons of the group that holds the control
// at `first`: the radio buttons from the group start at or before it up to the next group start.
std::vector<std::size_t> RadioGroup(const DialogTemplate& dialogTemplate, std::size_t first);

}  // namespace platform
