/*
 * Runs a template-built dialog through its modal life and applies the rules for clicks, keys and
 * commands that do not depend on the toolkit. DoModal() has the toolkit build a window, whose
 * events come back as template positions; these are turned into control ids and looked up in the
 * handler maps. Clicks, Enter and Esc meet in Command(), where a registered handler takes
 * precedence over OnOK() and OnCancel(). A non-null window_ is what marks the dialog as on screen,
 * and the methods that touch controls test it first. Handlers and members outlast the window and
 * serve the next opening.
 */
#include "platform/dialog.h"

#include <vector>

#include "platform/control_kinds.h"
#include "platform/data_exchange.h"
#include "platform/keyboard_rules.h"
#include "platform/line_ends.h"
#include "platform/modal_run.h"
#include "platform/window.h"

namespace platform {
namespace {

// Runs the handler registered for `id`, if any, from a copy: a handler may register handlers.
template <class Handlers, class... Arguments>
bool RunHandler(const Handlers& handlers, int id, const Arguments&... arguments)
{
    const auto handler = handlers.find(id);
    if (handler == handlers.end())
        return false;
    // A handler that registers another for its own id assigns to this very map entry, which would
    // destroy the function while it is still running.
    const auto run = handler->second;
    run(arguments...);
    return true;
}

}  // namespace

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
    // Looked up afresh on every call, because each DoModal() builds a new window. Null when the
    // dialog is off screen or the template has no control with the id.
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
    // The same object cannot be run again from within its own modal run, since window_ is still
    // set then.
    if (window_ || !toolkit)
        return -1;
    // Clears what the previous run left behind. IdCancel stands as the result unless EndDialog()
    // sets another.
    ended_ = false;
    result_ = IdCancel;

    // One entry per template position, left empty for controls without a painter. The painters are
    // copied here, so one registered while the dialog is on screen enters this list only at the
    // next opening.
    std::vector<DialogWindow::PaintHandler> painters(template_->controls.size());
    for (const auto& [id, drawn] : drawnControls_) {
        if (drawn->Index())
            painters[*drawn->Index()] = drawn->Painter();
    }
    shownChanged_.clear();
    // Most events look up their handler when they occur, so those may be registered at any time.
    // The hold test is different: with no ShowHandWhere() before this point the window is given
    // none at all for this run.
    window_ = toolkit->CreateDialogWindow(
        *template_, DescribeDialog(*template_), painters,
        {.clicked = [this](std::size_t control) { Clicked(control); },
         .key = [this](DialogWindow::Key key) { KeyPressed(key); },
         .edited = [this](std::size_t control) { Edited(control); },
         .arrow = [this](std::size_t control, Arrow arrow, bool shift) { ArrowPressed(control, arrow, shift); },
         .pointer = [this](std::size_t control, const DialogWindow::Pointer& pointer) { PointerUsed(control, pointer); },
         .fileDropped =
             [this](const std::filesystem::path& file) {
                 if (fileDropHandler_)
                     fileDropHandler_(file);
             },
         .history = historyHandler_,
         .holdsAt = holdTests_.empty() ? nullptr
                                       : std::function<bool(std::size_t, int, int)>(
                                             [this](std::size_t control, int x, int y) { return HoldsAt(control, x, y); })});
    // Decided before OnInitDialog() runs, so a drop handler first registered there does not open
    // this window to files.
    if (fileDropHandler_)
        window_->AcceptFileDrops();
    if (OnInitDialog()) {
        if (const std::optional<std::size_t> first = FirstTabStop(*template_))
            window_->Focus(*first, DialogWindow::FocusMove::Tab);
    }
    // OnInitDialog() may already have called EndDialog(); the modal loop is then skipped and that
    // result is returned.
    if (!ended_)
        RunModal(*this);
    window_.reset();
    return result_;
}

void Dialog::EndDialog(int result)
{
    if (!window_)
        return;
    // window_ stays set until DoModal() resets it, so a second call made before then replaces the
    // first result.
    ended_ = true;
    result_ = result;
    window_->End();
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    if (!window_)
        return false;
    // A new exchange for each call, so a refusal does not carry over to the next attempt.
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

std::optional<std::size_t> Dialog::ControlIndex(int id) const
{
    const std::vector<Control>& controls = template_->controls;
    // Where several controls share an id, as those with StaticId may, only the first can be
    // reached by it.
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
    // The window works with bare LF in multi-line fields and the dialog's callers with CR LF; this
    // method and SetDlgItemText() convert between the two.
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

void Dialog::ShowDlgItem(int id, bool shown)
{
    const std::optional<std::size_t> index = ControlIndex(id);
    if (!window_ || !index)
        return;
    const bool templateShown = !HasStyle(template_->controls[*index].style, ControlStyle::Hidden);
    // The set holds only departures from the template. Showing a control the template hides
    // inserts it; hiding it again erases it.
    if (shown == templateShown)
        shownChanged_.erase(*index);
    else
        shownChanged_.insert(*index);
    window_->SetShown(*index, shown);
}

bool Dialog::IsDlgItemShown(int id) const
{
    const std::optional<std::size_t> index = ControlIndex(id);
    return window_ && index && IsShown(*index);
}

bool Dialog::IsShown(std::size_t control) const
{
    const bool templateShown = !HasStyle(template_->controls[control].style, ControlStyle::Hidden);
    // The set flips the template's state: for a hidden control that is in the set, false != true
    // gives true, so it is shown.
    return templateShown != shownChanged_.contains(control);
}

void Dialog::MarkDlgItem(int id, bool marked)
{
    if (const std::optional<std::size_t> index = ControlIndex(id); window_ && index)
        window_->SetMarked(*index, marked);
}

void Dialog::GotoDlgCtrl(int id)
{
    if (const std::optional<std::size_t> index = ControlIndex(id); window_ && index)
        window_->Focus(*index, DialogWindow::FocusMove::Select);
}

int Dialog::FocusedId() const
{
    const std::optional<std::size_t> focused = window_ ? window_->FocusedControl() : std::nullopt;
    return focused ? template_->controls[*focused].id : StaticId;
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

void Dialog::AfterQuiet(int milliseconds, std::function<void()> task)
{
    // Off screen there is no window to do the waiting, so the task runs before this call returns.
    if (window_)
        window_->AfterQuiet(milliseconds, std::move(task));
    else
        task();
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
    // A refused field leaves the dialog open, with the members read before it already changed.
    if (UpdateData(true))
        EndDialog(IdOk);
}

void Dialog::OnCancel()
{
    EndDialog(IdCancel);
}

void Dialog::OnCommand(int id, std::function<void()> handler)
{
    // A later registration for the same id replaces the earlier one, here and in the other maps of
    // handlers.
    handlers_[id] = std::move(handler);
}

void Dialog::OnChange(int id, std::function<void()> handler)
{
    changeHandlers_[id] = std::move(handler);
}

void Dialog::OnArrow(int id, std::function<void(Arrow arrow, bool shift)> handler)
{
    arrowHandlers_[id] = std::move(handler);
}

void Dialog::ShowHandWhere(int id, std::function<bool(int x, int y)> holds)
{
    holdTests_[id] = std::move(holds);
}

void Dialog::OnHistoryKey(std::function<void(DialogWindow::HistoryKey key)> handler)
{
    historyHandler_ = std::move(handler);
}

void Dialog::OnPointer(int id, std::function<void(const DialogWindow::Pointer& pointer)> handler)
{
    pointerHandlers_[id] = std::move(handler);
}

void Dialog::OnFileDrop(std::function<void(const std::filesystem::path& file)> handler)
{
    fileDropHandler_ = std::move(handler);
}

Window& Dialog::OnPaint(int id, DialogWindow::PaintHandler paint)
{
    std::unique_ptr<DrawnControl>& drawn = drawnControls_[id];
    // The object is made once per id and kept, so the reference returned earlier stays valid when
    // the painter is replaced.
    if (!drawn)
        drawn = std::make_unique<DrawnControl>(*this, ControlIndex(id));
    drawn->SetPainter(std::move(paint));
    return *drawn;
}

void Dialog::Click(std::size_t control)
{
    const Control& clicked = template_->controls[control];
    // The disabled state comes from the template alone, whereas visibility also takes in what
    // ShowDlgItem() has changed during this opening.
    const bool usable = !HasStyle(clicked.style, ControlStyle::Disabled) && IsShown(control);
    if (window_ && usable)
        window_->Click(control);
}

void Dialog::Clicked(std::size_t control)
{
    // StaticId marks controls without an identity of their own, so a click on one raises no
    // command.
    if (const int id = template_->controls[control].id; id != StaticId)
        Command(id);
}

void Dialog::KeyPressed(DialogWindow::Key key)
{
    switch (key) {
    case DialogWindow::Key::Enter:
        // If the button named is hidden or disabled, Click() ignores it and IdOk is not raised in
        // its place.
        if (const std::optional<std::size_t> button = ButtonForEnter(*template_, window_->FocusedControl()))
            Click(*button);
        else
            Command(IdOk);
        break;
    case DialogWindow::Key::Escape:
    case DialogWindow::Key::CloseBox:
        // Raised directly, not through Click(), so Esc and the close box work whether or not the
        // template has a usable cancel button.
        Command(IdCancel);
        break;
    }
}

void Dialog::Edited(std::size_t control)
{
    RunHandler(changeHandlers_, template_->controls[control].id);
}

void Dialog::ArrowPressed(std::size_t control, Arrow arrow, bool shift)
{
    RunHandler(arrowHandlers_, template_->controls[control].id, arrow, shift);
}

bool Dialog::HoldsAt(std::size_t control, int x, int y) const
{
    const auto test = holdTests_.find(template_->controls[control].id);
    // A frame without a test holds nothing anywhere.
    return test != holdTests_.end() && test->second(x, y);
}

void Dialog::PointerUsed(std::size_t control, const DialogWindow::Pointer& pointer)
{
    RunHandler(pointerHandlers_, template_->controls[control].id, pointer);
}

void Dialog::Command(int id)
{
    // A handler registered for IdOk or IdCancel takes over completely: the dialog then ends only
    // if that handler calls EndDialog() itself or through OnOK() or OnCancel(). Other ids without
    // a handler are ignored.
    if (RunHandler(handlers_, id))
        return;
    if (id == IdOk) {
        OnOK();
    } else if (id == IdCancel) {
        OnCancel();
    }
}

}  // namespace platform
