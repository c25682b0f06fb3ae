#include "platform/web/web_dialog_window.h"

#include <string>

#include "platform/accessible_text.h"
#include "platform/dialog_template.h"
#include "platform/web/canvas_area.h"
#include "platform/web/mnemonics.h"
#include "platform/web/page_functions.h"

namespace platform {
namespace {

bool IsPushButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton;
}

bool IsEdit(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::MultiLineEdit;
}

bool IsChoice(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// A static text shows its text as it is; buttons and group boxes leave out the '&' of their mnemonic.
bool IsStaticText(ControlKind kind)
{
    return kind == ControlKind::Text;
}

// A multi-line field shows LF line ends and is read with CR LF, as the dialogs keep their texts.
std::string WithLineEnds(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            result += to;
            at += from.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

web::WindowFrame::Look FrameLook(const DialogTemplate& dialogTemplate, const std::string& name)
{
    const PixelRect client = DialogUnitsToPixels({.width = dialogTemplate.width, .height = dialogTemplate.height});
    return {.name = name,
            .role = "dialog",
            .caption = dialogTemplate.caption,
            .captionBar = dialogTemplate.frame == DialogFrame::Caption,
            .width = client.width,
            .height = client.height,
            .fontPixels = FontPixels(dialogTemplate.font.points)};
}

}  // namespace

WebDialogWindow::WebDialogWindow(web::EventLoop& loop, const DialogTemplate& dialogTemplate,
                                 const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters,
                                 CommandHandler command)
    : loop_(loop),
      template_(dialogTemplate),
      command_(std::move(command)),
      frame_(loop, FrameLook(dialogTemplate, std::to_string(dialogTemplate.id)), [this] { Close(); })
{
    frame_.DescribeWindow(texts.window);
    CreateControls(texts, painters);
    ListenToKeys();
    frame_.Open();
}

WebDialogWindow::~WebDialogWindow() = default;

void WebDialogWindow::CreateControls(const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters)
{
    // Radio buttons of one name exclude each other in the whole page; a dialog is on screen once at most.
    const std::string radioPrefix = "radio-" + std::to_string(template_.id) + "-";
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const Control& control = template_.controls[i];
        const std::vector<std::size_t> group =
            control.kind == ControlKind::RadioButton ? RadioGroup(template_, i) : std::vector<std::size_t>();
        const std::string radioGroup = group.empty() ? std::string() : radioPrefix + std::to_string(group.front());
        web::ControlElements elements = web::CreateControlElements(control, i, radioGroup);
        std::unique_ptr<CanvasArea> area;
        if (i < painters.size() && painters[i]) {
            const PixelRect rect = DialogUnitsToPixels(control.rect);
            area = std::make_unique<CanvasArea>(loop_, painters[i], rect.width - 2 * FrameEdgeWidth,
                                                rect.height - 2 * FrameEdgeWidth);
            elements.box.Append(area->Canvas());
        }
        if (control.id != StaticId && (IsPushButton(control.kind) || IsChoice(control.kind)))
            frame_.Listen(elements.Interactive(), "click", "", [this, id = control.id] { command_(id); });
        frame_.Client().Append(elements.box);
        controls_.push_back(std::move(elements));
        captions_.emplace_back(control.text);
        if (i < texts.controls.size())
            SetAccessibleText(i, texts.controls[i]);
        drawingAreas_.push_back(std::move(area));
    }
}

void WebDialogWindow::ListenToKeys()
{
    frame_.OnKey("Enter", [this] { PressEnter(); });
    frame_.OnKey("Escape", [this] {
        if (!frame_.CloseMenu())
            PressEscape();
    });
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
        return controls_[control].box.Value();
    case ControlKind::MultiLineEdit:
        return WithLineEnds(controls_[control].box.Value(), "\n", "\r\n");
    case ControlKind::Picture:
    case ControlKind::Icon:
    case ControlKind::Frame:
        return {};
    default:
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
        controls_[control].box.SetValue(text);
        break;
    case ControlKind::MultiLineEdit:
        controls_[control].box.SetValue(WithLineEnds(text, "\r\n", "\n"));
        break;
    case ControlKind::Picture:
    case ControlKind::Icon:
    case ControlKind::Frame:
        break;
    default:
        captions_[control] = text;
        controls_[control].TextHolder().SetText(IsStaticText(kind) ? std::string(text) : web::WithoutMnemonics(text));
        break;
    }
}

bool WebDialogWindow::Checked(std::size_t control) const
{
    return control < controls_.size() && IsChoice(template_.controls[control].kind) &&
           controls_[control].input.Checked();
}

// In the page a radio group has one checked button at most: checking one unchecks the others.
void WebDialogWindow::SetChecked(std::size_t control, bool checked)
{
    if (control < controls_.size() && IsChoice(template_.controls[control].kind))
        controls_[control].input.SetChecked(checked);
}

void WebDialogWindow::FocusFirstTabStop()
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (TakesFocus(i) && IsUsable(i)) {
            Focus(i, true);
            return;
        }
    }
}

void WebDialogWindow::Focus(std::size_t control, bool selectAll)
{
    if (control < controls_.size())
        controls_[control].Interactive().Focus(selectAll && IsEdit(template_.controls[control].kind));
}

std::optional<std::size_t> WebDialogWindow::FocusedControl() const
{
    const int focused = web::FocusedElement();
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
    return WithLineEnds(controls_[control].box.SelectedText(), "\n", "\r\n");
}

void WebDialogWindow::Click(std::size_t control)
{
    if (control >= controls_.size() || !IsUsable(control))
        return;
    const Control& clicked = template_.controls[control];
    if (clicked.kind == ControlKind::CheckBox)
        SetChecked(control, !Checked(control));
    else if (clicked.kind == ControlKind::RadioButton)
        SetChecked(control, true);
    else if (!IsPushButton(clicked.kind))
        return;
    if (clicked.id != StaticId)
        command_(clicked.id);
}

void WebDialogWindow::PressEnter()
{
    const std::optional<std::size_t> focused = FocusedControl();
    if (focused && IsPushButton(template_.controls[*focused].kind)) {
        Click(*focused);
        return;
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (template_.controls[i].kind == ControlKind::DefaultPushButton &&
            !HasStyle(template_.controls[i].style, ControlStyle::Hidden)) {
            Click(i);
            return;
        }
    }
    command_(IdOk);
}

void WebDialogWindow::PressEscape()
{
    command_(IdCancel);
}

void WebDialogWindow::Close()
{
    command_(IdCancel);
}

void WebDialogWindow::Invalidate(std::size_t control)
{
    if (Window* area = DrawingArea(control))
        area->Invalidate();
}

Window* WebDialogWindow::DrawingArea(std::size_t control)
{
    return control < drawingAreas_.size() ? drawingAreas_[control].get() : nullptr;
}

// A screen reader finds its name on the element it reaches: the interactive one, and the box of a group
// or frame, whose role says what it is; static texts and pictures it reads as they are.
void WebDialogWindow::SetAccessibleText(std::size_t control, const AccessibleText& text)
{
    if (control >= controls_.size())
        return;
    const ControlKind kind = template_.controls[control].kind;
    if (kind != ControlKind::Text && kind != ControlKind::Picture && kind != ControlKind::Icon)
        frame_.Describe(controls_[control].Interactive(), text);
}

void WebDialogWindow::SetIcon(int picture)
{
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

// Hidden and disabled controls take neither the focus nor clicks; nothing shows or enables them later.
bool WebDialogWindow::IsUsable(std::size_t control) const
{
    const ControlStyle style = template_.controls[control].style;
    return !HasStyle(style, ControlStyle::Hidden) && !HasStyle(style, ControlStyle::Disabled);
}

bool WebDialogWindow::TakesFocus(std::size_t control) const
{
    const ControlKind kind = template_.controls[control].kind;
    return IsPushButton(kind) || IsChoice(kind) || IsEdit(kind);
}

}  // namespace platform
