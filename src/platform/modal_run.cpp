/*
 * Acts on a dialog as its user would and decides who runs a modal dialog, the toolkit's loop or a
 * test script. RunModal() looks at the innermost live script: with none, the window's own loop
 * runs; otherwise the window is shown and the script gets a ModalRun. The methods that name a
 * control turn its id into an index into the template and call the dialog or its window directly,
 * so handlers run before the call returns. Live scripts form a stack linked through their outer
 * pointers.
 */
#include "platform/modal_run.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/line_ends.h"

namespace platform {
namespace {

// Top of the stack of live scripts; null sends modal runs to the toolkit.
ModalScript* activeScript = nullptr;
void (*unansweredScriptReport)(const char* file, int line) = nullptr;

}  // namespace

ModalRun::ModalRun(Dialog& dialog) : dialog_(dialog)
{
}

int ModalRun::TemplateId() const
{
    return dialog_.Template().id;
}

void ModalRun::Type(int id, std::string_view text) const
{
    // The text is set even without a window; the dialog hears of an edit only while it has one and
    // the control is an edit field.
    dialog_.SetDlgItemText(id, text);
    if (const std::optional<std::size_t> control = OnScreenControl(id);
        control && IsEdit(dialog_.Template().controls[*control].kind))
        dialog_.Edited(*control);
}

std::string ModalRun::Text(int id) const
{
    return dialog_.GetDlgItemText(id);
}

void ModalRun::Click(int id) const
{
    if (const std::optional<std::size_t> control = OnScreenControl(id))
        dialog_.Click(*control);
}

void ModalRun::Focus(int id) const
{
    if (const std::optional<std::size_t> control = OnScreenControl(id))
        dialog_.window_->Focus(*control, DialogWindow::FocusMove::Pointer);
}

int ModalRun::FocusId() const
{
    const std::optional<std::size_t> focused = dialog_.window_ ? dialog_.window_->FocusedControl() : std::nullopt;
    return focused ? dialog_.Template().controls[*focused].id : StaticId;
}

std::string ModalRun::SelectedText(int id) const
{
    const std::optional<std::size_t> control = OnScreenControl(id);
    if (!control)
        return {};
    std::string selected = dialog_.window_->SelectedText(*control);
    return dialog_.Template().controls[*control].kind == ControlKind::MultiLineEdit ? WithCrLf(selected) : selected;
}

void ModalRun::PressEnter() const
{
    if (dialog_.window_)
        dialog_.window_->PressEnter();
}

void ModalRun::PressEscape() const
{
    if (dialog_.window_)
        dialog_.window_->PressEscape();
}

void ModalRun::Close() const
{
    if (dialog_.window_)
        dialog_.window_->Close();
}

void ModalRun::PressArrow(Arrow arrow, bool shift) const
{
    const std::optional<std::size_t> focused = dialog_.window_ ? dialog_.window_->FocusedControl() : std::nullopt;
    // An arrow that the control uses itself is dropped here, so its own selection or caret does
    // not move.
    if (focused && LeavesArrowToDialog(dialog_.Template().controls[*focused], arrow))
        dialog_.ArrowPressed(*focused, arrow, shift);
}

void ModalRun::Drag(int id, int fromX, int fromY, int toX, int toY, int moves) const
{
    const std::optional<std::size_t> control = OnScreenControl(id);
    if (!control)
        return;
    using Action = DialogWindow::Pointer::Action;
    dialog_.PointerUsed(*control, {.action = Action::Press, .x = fromX, .y = fromY});
    const int steps = std::max(moves, 1);
    for (int move = 1; move <= steps; ++move) {
        // Multiplying before dividing keeps the last move exactly on the target: from 0 to 10 in 4
        // moves gives 2, 5, 7, 10.
        dialog_.PointerUsed(*control, {.action = Action::Move,
                                       .x = fromX + (toX - fromX) * move / steps,
                                       .y = fromY + (toY - fromY) * move / steps});
    }
    dialog_.PointerUsed(*control, {.action = Action::Release, .x = toX, .y = toY});
}

void ModalRun::DropFile(const std::filesystem::path& file) const
{
    if (dialog_.window_ && dialog_.fileDropHandler_)
        dialog_.fileDropHandler_(file);
}

bool ModalRun::Ended() const
{
    return dialog_.ended_;
}

int ModalRun::Result() const
{
    return dialog_.result_;
}

// A result implies that the window exists, so callers use `window_` without checking it again.
std::optional<std::size_t> ModalRun::OnScreenControl(int id) const
{
    return dialog_.window_ ? dialog_.ControlIndex(id) : std::nullopt;
}

ModalScript::ModalScript(std::function<void(ModalRun&)> script, const char* file, int line)
    : script_(std::move(script)), outer_(activeScript), file_(file), line_(line)
{
    activeScript = this;
}

ModalScript::~ModalScript()
{
    // Scripts must end in the reverse order of their making, as local objects do, or this restores
    // the wrong one.
    activeScript = outer_;
    if (!answered_ && unansweredScriptReport)
        unansweredScriptReport(file_, line_);
}

void ReportUnansweredScripts(void (*report)(const char* file, int line))
{
    unansweredScriptReport = report;
}

void RunModal(Dialog& dialog)
{
    // The window must already exist here.
    DialogWindow& window = *dialog.window_;
    if (!activeScript) {
        window.RunModal();
        return;
    }
    window.Show();
    ModalRun run(dialog);
    activeScript->answered_ = true;
    // A handler run by the script may show another dialog, which re-enters this function and calls
    // the same script again unless a newer one is live.
    activeScript->script_(run);
    if (!dialog.ended_)
        dialog.EndDialog(IdCancel);
}

}  // namespace platform
