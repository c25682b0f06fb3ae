#include "platform/modal_run.h"

#include "platform/dialog.h"
#include "platform/line_ends.h"

namespace platform {
namespace {

ModalScript* activeScript = nullptr;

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
    dialog_.SetDlgItemText(id, text);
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

bool ModalRun::Ended() const
{
    return dialog_.ended_;
}

int ModalRun::Result() const
{
    return dialog_.result_;
}

std::optional<std::size_t> ModalRun::OnScreenControl(int id) const
{
    return dialog_.window_ ? dialog_.ControlIndex(id) : std::nullopt;
}

ModalScript::ModalScript(std::function<void(ModalRun&)> script) : script_(std::move(script)), outer_(activeScript)
{
    activeScript = this;
}

ModalScript::~ModalScript()
{
    activeScript = outer_;
}

void RunModal(Dialog& dialog)
{
    DialogWindow& window = *dialog.window_;
    if (!activeScript) {
        window.RunModal();
        return;
    }
    window.Show();
    ModalRun run(dialog);
    activeScript->script_(run);
    if (!dialog.ended_)
        dialog.EndDialog(IdCancel);
}

}  // namespace platform
