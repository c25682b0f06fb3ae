#include "platform/dialog.h"

#include <vector>

#include "platform/control_kinds.h"
#include "platform/data_exchange.h"
#include "platform/keyboard_rules.h"
#include "platform/line_ends.h"
#include "platform/modal_run.h"
#include "platform/window.h"

namespace platform {

// The area of a control the dialog draws itself, as the dialog's owner sees it: it outlives the windows
// the toolkit builds for each modal run and stands for the one on screen, if any.
class Dialog::DrawnControl final : public Window {
public:
    DrawnControl(const Dialog& dialog, std::optional<std::size_t> index) : dialog_(dialog), index_(index) {}

    std::optional<std::size_t> Index() const { return index_; }
    const DialogWindow::PaintHandler& Painter() const { return paint_; }
    void SetPainter(DialogWindow::PaintHandler paint) { paint_ = std::move(paint); }

    int ClientWidth() const override { return OnScreen() ? OnScreen()->ClientWidth() : 0; }
    int ClientHeight() const override { return OnScreen() ? OnScreen()->ClientHeight() : 0; }
    void Invalidate() override
    {
        if (Window* area = OnScreen())
            area->Invalidate();
    }

private:
    Window* OnScreen() const { return dialog_.window_ && index_ ? dialog_.window_->DrawingArea(*index_) : nullptr; }

    const Dialog& dialog_;
    std::optional<std::size_t> index_;
    DialogWindow::PaintHandler paint_;
};

Dialog::Dialog(const DialogTemplate& dialogTemplate) : template_(&dialogTemplate)
{
}

Dialog::~Dialog() = default;

int Dialog::DoModal()
{
    Toolkit* toolkit = CurrentToolkit();
    if (window_ || !toolkit)
        return -1;
    ended_ = false;
    result_ = IdCancel;

    std::vector<DialogWindow::PaintHandler> painters(template_->controls.size());
    for (const auto& [id, drawn] : drawnControls_) {
        if (drawn->Index())
            painters[*drawn->Index()] = drawn->Painter();
    }
    window_ = toolkit->CreateDialogWindow(*template_, DescribeDialog(*template_), painters,
                                          {.clicked = [this](std::size_t control) { Clicked(control); },
                                           .key = [this](DialogWindow::Key key) { KeyPressed(key); }});
    if (OnInitDialog()) {
        if (const std::optional<std::size_t> first = FirstTabStop(*template_))
            window_->Focus(*first, DialogWindow::FocusMove::Tab);
    }
    if (!ended_)
        RunModal(*this);
    window_.reset();
    return result_;
}

void Dialog::EndDialog(int result)
{
    if (!window_)
        return;
    ended_ = true;
    result_ = result;
    window_->End();
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    if (!window_)
        return false;
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

std::optional<std::size_t> Dialog::ControlIndex(int id) const
{
    const std::vector<Control>& controls = template_->controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == id)
            return i;
    }
    return std::nullopt;
}

std::string Dialog::GetDlgItemText(int id) const
{
    const std::optional<std::size_t> index = ControlIndex(id);
    if (!window_ || !index)
        return {};
    std::string text = window_->Text(*index);
    return template_->controls[*index].kind == ControlKind::MultiLineEdit ? WithCrLf(text) : text;
}

void Dialog::SetDlgItemText(int id, std::string_view text)
{
    const std::optional<std::size_t> index = ControlIndex(id);
    if (!window_ || !index)
        return;
    if (template_->controls[*index].kind == ControlKind::MultiLineEdit)
        window_->SetText(*index, WithLf(text));
    else
        window_->SetText(*index, text);
}

void Dialog::InvalidateDlgItem(int id)
{
    if (const std::optional<std::size_t> index = ControlIndex(id); window_ && index)
        window_->Invalidate(*index);
}

void Dialog::SetDlgItemAccessibleText(int id, const AccessibleText& text)
{
    if (const std::optional<std::size_t> index = ControlIndex(id); window_ && index)
        window_->SetAccessibleText(*index, text);
}

void Dialog::SetIcon(int picture)
{
    if (window_)
        window_->SetIcon(picture);
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&)
{
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IdOk);
}

void Dialog::OnCancel()
{
    EndDialog(IdCancel);
}

void Dialog::OnCommand(int id, std::function<void()> handler)
{
    handlers_[id] = std::move(handler);
}

Window& Dialog::OnPaint(int id, DialogWindow::PaintHandler paint)
{
    std::unique_ptr<DrawnControl>& drawn = drawnControls_[id];
    if (!drawn)
        drawn = std::make_unique<DrawnControl>(*this, ControlIndex(id));
    drawn->SetPainter(std::move(paint));
    return *drawn;
}

void Dialog::Click(std::size_t control)
{
    if (window_ && IsUsable(template_->controls[control]))
        window_->Click(control);
}

void Dialog::Clicked(std::size_t control)
{
    if (const int id = template_->controls[control].id; id != StaticId)
        Command(id);
}

void Dialog::KeyPressed(DialogWindow::Key key)
{
    switch (key) {
    case DialogWindow::Key::Enter:
        if (const std::optional<std::size_t> button = ButtonForEnter(*template_, window_->FocusedControl()))
            Click(*button);
        else
            Command(IdOk);
        break;
    case DialogWindow::Key::Escape:
    case DialogWindow::Key::CloseBox:
        Command(IdCancel);
        break;
    }
}

void Dialog::Command(int id)
{
    if (const auto handler = handlers_.find(id); handler != handlers_.end()) {
        const std::function<void()> run = handler->second;  // a handler may register handlers
        run();
    } else if (id == IdOk) {
        OnOK();
    } else if (id == IdCancel) {
        OnCancel();
    }
}

}  // namespace platform
