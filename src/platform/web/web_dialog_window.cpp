#include "platform/web/web_dialog_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/accessible_text.h"
#include "platform/control_kinds.h"
#include "platform/dialog_stretch.h"
#include "platform/mnemonics.h"
#include "platform/web/drawing_surface.h"
#include "platform/web/page_functions.h"

namespace platform {
namespace {

web::WindowFrame::Look FrameLook(const DialogTemplate& dialogTemplate, const std::string& name, int menuIcon)
{
    const PixelRect client = DialogUnitsToPixels({.width = dialogTemplate.width, .height = dialogTemplate.height});
    return {.name = name,
            .role = "dialog",
            .caption = dialogTemplate.caption,
            .captionBar = dialogTemplate.frame == DialogFrame::Caption,
            .menuIcon = menuIcon,
            .width = client.width,
            .height = client.height,
            .fontPixels = FontPixels(dialogTemplate.font.points),
            .resizable = dialogTemplate.resizable};
}

// The arrow and page keys by the names the browser gives them.
constexpr std::array<std::pair<Arrow, std::string_view>, 6> ArrowKeys{{
    {Arrow::Left, "ArrowLeft"},
    {Arrow::Right, "ArrowRight"},
    {Arrow::Up, "ArrowUp"},
    {Arrow::Down, "ArrowDown"},
    {Arrow::PageUp, "PageUp"},
    {Arrow::PageDown, "PageDown"},
}};

}  // namespace

WebDialogWindow::WebDialogWindow(web::EventLoop& loop, int menuIcon, const DialogTemplate& dialogTemplate,
                                 const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters,
                                 Events events)
    : loop_(loop),
      template_(dialogTemplate),
      events_(std::move(events)),
      frame_(loop, FrameLook(dialogTemplate, std::to_string(dialogTemplate.id), menuIcon), [this] { Close(); })
{
    frame_.DescribeWindow(texts.window);
    CreateControls(texts, painters);
    ListenToKeys();
    if (dialogTemplate.resizable)
        frame_.OnResize([this](web::WindowFrame::Size size) { PlaceControls(size); });
    frame_.Open();
}

// A window made larger than its template: each control where its styles put it in the room gained.
void WebDialogWindow::PlaceControls(web::WindowFrame::Size clientSize)
{
    const PixelRect client = DialogUnitsToPixels({.width = template_.width, .height = template_.height});
    const int wider = std::max(clientSize.width - client.width, 0);
    const int higher = std::max(clientSize.height - client.height, 0);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = template_.controls[i];
        if (IsPicture(control.kind))
            continue;
        const PixelRect at = Stretched(DialogUnitsToPixels(control.rect), control.style, wider, higher);
        controls_[i].box.Place(at.x, at.y, at.width, at.height);
    }
}

WebDialogWindow::~WebDialogWindow() = default;

void WebDialogWindow::CreateControls(const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters)
{
    // Radio buttons of one name exclude each other in the whole page; a dialog is on screen once at most.
    const std::string radioPrefix = "radio-" + std::to_string(template_.id) + "-";
    // Each pass adds one entry to controls_, captions_ and drawingAreas_, which keeps their
    // indexes equal to the template's.
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const Control& control = template_.controls[i];
        const std::vector<std::size_t> group =
            control.kind == ControlKind::RadioButton ? RadioGroup(template_, i) : std::vector<std::size_t>();
        // The first index of the group names it: in template 100, a group that starts at control 3
        // gets "radio-100-3" for its buttons.
        const std::string radioGroup = group.empty() ? std::string() : radioPrefix + std::to_string(group.front());
        web::ControlElements elements = web::CreateStandardControl(control, i, radioGroup);
        std::unique_ptr<DrawingSurface> area;
        if (i < painters.size() && painters[i]) {
            const PixelRect rect = DialogUnitsToPixels(control.rect);
            // The canvas lies inside the frame's edge, which takes its width from both sides: with
            // an edge of 2, a frame 100 pixels wide leaves 96 to draw on.
            area = std::make_unique<DrawingSurface>(loop_, painters[i], rect.width - 2 * FrameEdgeWidth,
                                                    rect.height - 2 * FrameEdgeWidth);
            elements.box.Append(area->Canvas());
        }
        // Must come before the move below, which empties elements. The listeners keep the index,
        // not the elements.
        ListenToControl(i, elements, area.get());
        frame_.Client().Append(elements.box);
        controls_.push_back(std::move(elements));
        captions_.emplace_back(control.text);
        // Comes after the push_back because SetAccessibleText ignores an index that controls_ does
        // not hold yet.
        if (i < texts.controls.size())
            SetAccessibleText(i, texts.controls[i]);
        // Null for a control without a painter, so that later areas keep their index.
        drawingAreas_.push_back(std::move(area));
    }
}

// Clicks on buttons, edits of edit fields, the arrow keys a control leaves to the dialog (with Shift and
// without), and the pointer over a drawn area.
void WebDialogWindow::ListenToControl(std::size_t i, const web::ControlElements& elements, const DrawingSurface* area)
{
    const Control& control = template_.controls[i];
    const web::Element& interactive = elements.Interactive();
    if (IsPushButton(control.kind) || IsChoice(control.kind))
        frame_.Listen(interactive, "click", "", [this, i] { events_.clicked(i); });
    if (IsEdit(control.kind))
        frame_.Listen(interactive, "input", "", [this, i] { events_.edited(i); });
    for (const auto& arrowKey : ArrowKeys) {
        const Arrow arrow = arrowKey.first;
        const std::string_view key = arrowKey.second;
        if (!LeavesArrowToDialog(control, arrow))
            continue;
        frame_.Listen(interactive, "keydown", key, [this, i, arrow] { events_.arrow(i, arrow, false); });
        frame_.Listen(interactive, "keydown", "Shift+" + std::string(key),
                      [this, i, arrow] { events_.arrow(i, arrow, true); });
    }
    if (area) {
        using Action = Pointer::Action;
        const auto pointer = [this, i, area](Action action) {
            return [this, i, area, action] {
                const web::CanvasPoint point = web::EventPoint();
                events_.pointer(i, {.action = action, .x = point.x, .y = point.y});
                if (events_.holdsAt && action != Action::Move)
                    ShowHand(*area, i, point, action == Action::Press);
            };
        };
        web::EventLoop::Action hover;
        if (events_.holdsAt)
            hover = [this, i, area] { ShowHand(*area, i, web::EventPoint(), false); };
        frame_.ListenToPointer(area->Canvas(), pointer(Action::Press), pointer(Action::Move), pointer(Action::Release),
                               std::move(hover));
    }
}

// The pointer over a drawn area shows what a press there does: an open hand where it would take hold of
// what is drawn, a closed one while the button pressed there is held, elsewhere the page's own.
void WebDialogWindow::ShowHand(const DrawingSurface& area, std::size_t control, web::CanvasPoint point,
                               bool held) const
{
    const bool holds = events_.holdsAt(control, point.x, point.y);
    area.Canvas().SetStyle("cursor", !holds ? "" : held ? "grabbing" : "grab");
}

void WebDialogWindow::ListenToKeys()
{
    frame_.OnKey("Enter", [this] { PressEnter(); });
    frame_.OnKey("Escape", [this] {
        if (!frame_.CloseMenu())
            PressEscape();
    });
    // With a history of the dialog's own, Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, go to it wherever the focus
    // is, instead of to a field's own undo.
    if (!events_.history)
        return;
    frame_.OnKey("Ctrl+z", [this] { events_.history(HistoryKey::Undo); });
    frame_.OnKey("Ctrl+y", [this] { events_.history(HistoryKey::Redo); });
    frame_.OnKey("Ctrl+Shift+z", [this] { events_.history(HistoryKey::Redo); });
}

void WebDialogWindow::RunModal()
{
    loop_.Run([this] { return ended_; });
}

// The window is on the page from the start.
void WebDialogWindow::Show()
{
}

void WebDialogWindow::End()
{
    // This is what lets RunModal return: its loop tests the flag. Taking the frame off the page
    // would not end the loop.
    ended_ = true;
    frame_.Close();
}

std::string WebDialogWindow::Text(std::size_t control) const
{
    if (control >= controls_.size())
        return {};
    const ControlKind kind = template_.controls[control].kind;
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        // The user can change an edit field at any time, so its text is read from the page and not
        // from captions_.
        return controls_[control].box.Value();
    case ControlKind::Picture:
    case ControlKind::Icon:
    case ControlKind::Frame:
        return {};
    default:
        // The text as it was given, not as ShownText made it for the page, so a caller reads back
        // exactly what it set.
        return captions_[control];
    }
}

void WebDialogWindow::SetText(std::size_t control, std::string_view text)
{
    if (control >= controls_.size())
        return;
    const ControlKind kind = template_.controls[control].kind;
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        controls_[control].box.SetValue(text);
        break;
    case ControlKind::Picture:
    case ControlKind::Icon:
    case ControlKind::Frame:
        break;
    default:
        // Both copies change together: captions_ answers Text(), the element is what the user
        // sees.
        captions_[control] = text;
        controls_[control].TextHolder().SetText(ShownText(kind, text));
        break;
    }
}

bool WebDialogWindow::Checked(std::size_t control) const
{
    // Check boxes and radio buttons are the kinds with an input element of their own; in the
    // others input is empty, so the kind is tested before it is used.
    return control < controls_.size() && IsChoice(template_.controls[control].kind) &&
           controls_[control].input.Checked();
}

// In the page a radio group has one checked button at most: checking one unchecks the others.
void WebDialogWindow::SetChecked(std::size_t control, bool checked)
{
    if (control < controls_.size() && IsChoice(template_.controls[control].kind))
        controls_[control].input.SetChecked(checked);
}

void WebDialogWindow::Focus(std::size_t control, FocusMove move)
{
    // An edit field has its whole text selected when the focus comes by other means than the
    // pointer, so typing replaces it. A click leaves the selection alone.
    if (control < controls_.size())
        controls_[control].Interactive().Focus(move != FocusMove::Pointer && IsEdit(template_.controls[control].kind));
}

std::optional<std::size_t> WebDialogWindow::FocusedControl() const
{
    const int focused = web::FocusedElement();
    // The test for 0 matters: a control without a separate input has number 0 there, so with no
    // focus in the page the first such control would be taken for the focused one.
    for (std::size_t i = 0; focused != 0 && i < controls_.size(); ++i) {
        const web::ControlElements& elements = controls_[i];
        if (elements.box.Number() == focused || elements.input.Number() == focused)
            return i;
    }
    return std::nullopt;
}

std::string WebDialogWindow::SelectedText(std::size_t control) const
{
    if (control >= controls_.size() || !IsEdit(template_.controls[control].kind))
        return {};
    return controls_[control].box.SelectedText();
}

// A click toggles a check box, checks a radio button, and is reported as the user's own is.
void WebDialogWindow::Click(std::size_t control)
{
    if (control >= controls_.size())
        return;
    const ControlKind kind = template_.controls[control].kind;
    // The state changes before the report, so a handler that calls Checked() sees the new one: a
    // checked box is already unchecked when clicked runs. Kinds that cannot be clicked return
    // without a report.
    if (kind == ControlKind::CheckBox)
        SetChecked(control, !Checked(control));
    else if (kind == ControlKind::RadioButton)
        SetChecked(control, true);
    else if (!IsPushButton(kind))
        return;
    events_.clicked(control);
}

void WebDialogWindow::PressEnter()
{
    events_.key(Key::Enter);
}

void WebDialogWindow::PressEscape()
{
    events_.key(Key::Escape);
}

void WebDialogWindow::Close()
{
    // Only reports the close box; whether the dialog ends is up to the handler.
    events_.key(Key::CloseBox);
}

// A hidden control's elements leave the page's layout, and with it the tab order.
void WebDialogWindow::SetShown(std::size_t control, bool shown)
{
    if (control < controls_.size())
        controls_[control].box.SetFlag("hidden", !shown);
}

// A marked field is invalid to a screen reader, and the style sheet shows it so.
void WebDialogWindow::SetMarked(std::size_t control, bool marked)
{
    if (control >= controls_.size() || !IsEdit(template_.controls[control].kind))
        return;
    if (marked)
        controls_[control].box.SetAttribute("aria-invalid", "true");
    else
        controls_[control].box.RemoveAttribute("aria-invalid");
}

void WebDialogWindow::AcceptFileDrops()
{
    // The path belongs to the event being handled, so it is fetched inside the listener and passed
    // on at once.
    frame_.AcceptFileDrops([this] { events_.fileDropped(web::EventPath()); });
}

void WebDialogWindow::Invalidate(std::size_t control)
{
    if (Window* area = DrawingArea(control))
        area->Invalidate();
}

Window* WebDialogWindow::DrawingArea(std::size_t control)
{
    // Null for an index out of range as well as for a control without a painter; Invalidate relies
    // on this to do nothing for them.
    return control < drawingAreas_.size() ? drawingAreas_[control].get() : nullptr;
}

// A screen reader finds its name on the element it reaches: the interactive one, and the box of a group
// or frame, whose role says what it is; static texts and pictures it reads as they are.
void WebDialogWindow::SetAccessibleText(std::size_t control, const AccessibleText& text)
{
    if (control >= controls_.size())
        return;
    const ControlKind kind = template_.controls[control].kind;
    if (kind != ControlKind::Text && !IsPicture(kind))
        frame_.Describe(controls_[control].Interactive(), text);
}

void WebDialogWindow::AfterQuiet(int milliseconds, std::function<void()> task)
{
    frame_.AfterQuiet(milliseconds, std::move(task));
}

void WebDialogWindow::SetIcon(int picture)
{
    // Sets the icon of the page as a whole, not one on this dialog's frame.
    trasol_page_set_icon(picture);
}

void WebDialogWindow::AppendMenuSeparator()
{
    frame_.AddMenuSeparator();
}

void WebDialogWindow::AppendMenuEntry(std::string_view text, std::function<void()> command)
{
    frame_.AddMenuEntry(text, std::move(command));
}

}  // namespace platform
