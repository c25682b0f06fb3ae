#include "platform/web/standard_control.h"

#include "platform/control_kinds.h"
#include "platform/mnemonics.h"
#include "platform/web/page_functions.h"

namespace platform::web {
namespace {

Element Button(const Control& control)
{
    Element button("button");
    button.SetAttribute("type", "button");
    button.SetAttribute("class", control.kind == ControlKind::DefaultPushButton ? "push-button default" : "push-button");
    button.SetText(ShownText(control.kind, control.text));
    return button;
}

// A check box or radio button: the box, then its text, in a label that takes the click on its whole rectangle.
ControlElements Choice(const Control& control, std::string_view type, std::string_view className,
                       const std::string& radioGroup)
{
    ControlElements elements{Element("label"), Element("input"), Element("span")};
    const bool centred = HasStyle(control.style, ControlStyle::Centred);
    elements.box.SetAttribute("class", std::string(className) + (centred ? " centred" : ""));
    elements.input.SetAttribute("type", type);
    if (!radioGroup.empty())
        elements.input.SetAttribute("name", radioGroup);
    elements.label.SetText(ShownText(control.kind, control.text));
    elements.box.Append(elements.input);
    elements.box.Append(elements.label);
    return elements;
}

ControlElements GroupBox(const Control& control)
{
    ControlElements elements{Element("div"), Element(), Element("span")};
    elements.box.SetAttribute("class", "group-box");
    elements.box.SetAttribute("role", "group");
    Element edge("div");
    edge.SetAttribute("class", "group-edge");
    elements.box.Append(edge);
    elements.label.SetAttribute("class", "group-title");
    elements.label.SetText(ShownText(control.kind, control.text));
    elements.label.SetFlag("hidden", control.text.empty());
    elements.box.Append(elements.label);
    return elements;
}

Element Text(const Control& control)
{
    Element text("div");
    text.SetAttribute("class", HasStyle(control.style, ControlStyle::Centred) ? "text centred" : "text");
    text.SetText(ShownText(control.kind, control.text));
    return text;
}

Element Edit(const Control& control)
{
    const bool multiLine = control.kind == ControlKind::MultiLineEdit;
    Element edit(multiLine ? "textarea" : "input");
    edit.SetAttribute("class", multiLine ? "multi-line-edit" : "edit");
    edit.SetAttribute("spellcheck", "false");
    edit.SetAttribute("autocomplete", "off");
    if (HasStyle(control.style, ControlStyle::ReadOnly))
        edit.SetAttribute("readonly", "");
    if (multiLine) {
        edit.SetAttribute("wrap", "off");
        if (HasStyle(control.style, ControlStyle::ScrollsSideways))
            edit.SetAttribute("class", "multi-line-edit scrolls-sideways");
        trasol_page_break_lines_on_ctrl_enter(edit.Number());
    } else {
        edit.SetAttribute("type", "text");
    }
    return edit;
}

// A picture at its own size, or at the icon size; an empty box when the picture is missing.
Element Picture(const Control& control)
{
    Element picture("div");
    picture.SetAttribute("class", "picture");
    picture.SetAttribute("aria-hidden", "true");  // no name: nothing for a screen reader
    const int size = control.kind == ControlKind::Icon ? IconPixels : 0;
    trasol_page_show_picture(picture.Number(), control.picture, size, size);
    return picture;
}

// To a screen reader a picture, named and described by the dialog that draws in it. A frame that takes the
// focus comes in the tab order where the template puts it.
Element Frame(const Control& control)
{
    Element frame("div");
    frame.SetAttribute("class", "frame");
    frame.SetAttribute("role", "img");
    if (TakesTab(control))
        frame.SetAttribute("tabindex", "0");
    return frame;
}

// A control that is one element.
ControlElements Single(Element box)
{
    return {std::move(box), Element(), Element()};
}

ControlElements CreateElements(const Control& control, const std::string& radioGroup)
{
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return Single(Button(control));
    case ControlKind::RadioButton:
        return Choice(control, "radio", "radio-button", radioGroup);
    case ControlKind::CheckBox:
        return Choice(control, "checkbox", "check-box", {});
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return Single(Edit(control));
    case ControlKind::GroupBox:
        return GroupBox(control);
    case ControlKind::Text:
        return Single(Text(control));
    case ControlKind::Picture:
    case ControlKind::Icon:
        return Single(Picture(control));
    case ControlKind::Frame:
        return Single(Frame(control));
    }
    return Single(Element("div"));
}

}  // namespace

ControlElements CreateStandardControl(const Control& control, std::size_t position, const std::string& radioGroup)
{
    ControlElements elements = CreateElements(control, radioGroup);
    const Element& box = elements.box;
    const PixelRect rect = DialogUnitsToPixels(control.rect);
    if (IsPicture(control.kind)) {
        box.SetStyle("left", std::to_string(rect.x) + "px");
        box.SetStyle("top", std::to_string(rect.y) + "px");
    } else {
        box.Place(rect.x, rect.y, rect.width, rect.height);
    }
    // Where controls overlap, the earlier one stays on top; static controls are only drawn, and clicks go
    // through them to whatever lies below, unless they take the focus.
    box.SetStyle("z-index", std::to_string(-static_cast<int>(position)));
    if (IsStatic(control.kind) && !TakesTab(control))
        box.SetStyle("pointer-events", "none");
    if (control.id != StaticId)
        elements.Interactive().SetAttribute("data-control", std::to_string(control.id));
    box.SetFlag("hidden", HasStyle(control.style, ControlStyle::Hidden));
    if (HasStyle(control.style, ControlStyle::Disabled))
        elements.Interactive().SetFlag("disabled", true);
    return elements;
}

}  // namespace platform::web
