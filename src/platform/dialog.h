#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/accessible_text.h"
#include "platform/dialog_template.h"
#include "platform/dialog_window.h"

namespace platform {

class DataExchange;

// A modal dialog built from a template. The object lives as long as its data: it is constructed
// without a window, and each DoModal() has the toolkit build the window and its controls from the
// template, runs it modally and destroys it again, while the data members stay. A dialog that opens
// other dialogs holds them by value.
//
// A subclass binds controls to its members in DoDataExchange(), registers its button handlers with
// OnCommand() and the controls it draws itself with OnPaint() in its constructor, and may override
// OnInitDialog(), OnOK() and OnCancel().
class Dialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog and returns when it has ended: the result given to EndDialog(), IdOk (1) or
    // IdCancel (2) for the standard endings, or -1 when it cannot be shown (it is already on screen,
    // or no toolkit is installed).
    int DoModal();

    // Ends the modal run with `result`: the window disappears at once; DoModal() returns when the
    // handler that called this has returned, so the handler may still show other dialogs.
    void EndDialog(int result);

    // Runs DoDataExchange(): with true reads the controls into the members, stopping at the first
    // field that is refused (after its message); with false writes the members into the controls.
    // Returns false when a field was refused, or when the dialog is not on screen.
    bool UpdateData(bool saveAndValidate = true);

    // The template this dialog is built from.
    const DialogTemplate& Template() const { return *template_; }

    // The toolkit's window while the dialog is on screen, null otherwise.
    DialogWindow* ScreenWindow() const { return window_.get(); }

    // The position in the template of the first control with `id`; nothing if there is none.
    std::optional<std::size_t> ControlIndex(int id) const;

    // The text of control `id` in UTF-8: an edit field's contents (a multi-line field's with CR LF line
    // ends), a button's or group box's caption, a static text. Empty and ignored while the dialog is
    // not on screen.
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, std::string_view text);

    // Repaints control `id`, a control drawn by an OnPaint() handler included.
    void InvalidateDlgItem(int id);

    // Shows or hides control `id` while the dialog is on screen; a hidden control takes neither the focus
    // nor clicks. Every opening starts from the template's own state.
    void ShowDlgItem(int id, bool shown);
    bool IsDlgItemShown(int id) const;

    // Marks edit field `id` as holding a refused value, or takes the mark away, while the dialog is on
    // screen.
    void MarkDlgItem(int id, bool marked);

    // Puts the focus on control `id`, an edit field's whole text selected, as the dialog does after a
    // refused field.
    void GotoDlgCtrl(int id);
    // The id of the control with the focus; StaticId if none or the dialog is not on screen.
    int FocusedId() const;

    // Replaces what a screen reader says of control `id` while the dialog is on screen: the texts the
    // template gives it (platform/accessible_text.h) are back at the next opening. A control the dialog
    // draws itself is named and described this way, from OnInitDialog() on.
    void SetDlgItemAccessibleText(int id, const AccessibleText& text);

    // Shows the picture `picture` as the window's icon while the dialog is on screen.
    void SetIcon(int picture);

    // Runs `task` once the dialog's window has seen no other such call for `milliseconds`
    // (DialogWindow::AfterQuiet); at once while the dialog is not on screen.
    void AfterQuiet(int milliseconds, std::function<void()> task);

protected:
    // After the window and its controls are built, before it shows. The default writes the members
    // into the controls and returns true, which puts the focus on the first control that takes Tab;
    // return false after setting the focus yourself.
    virtual bool OnInitDialog();

    // Binds controls to members, in the order fields are read; see platform/data_exchange.h.
    virtual void DoDataExchange(DataExchange& exchange);

    // The default button or Enter (control IdOk): reads the controls and ends with IdOk only if every
    // field was accepted.
    virtual void OnOK();

    // Esc, the close box, or control IdCancel: ends with IdCancel.
    virtual void OnCancel();

    // Runs `handler` when the button, radio button or check box `id` is clicked, instead of OnOK() for
    // IdOk and OnCancel() for IdCancel.
    void OnCommand(int id, std::function<void()> handler);

    // Runs `handler` whenever the user changes the text of edit field `id`.
    void OnChange(int id, std::function<void()> handler);

    // Runs `handler` for an arrow key that control `id` leaves to the dialog (LeavesArrowToDialog), with
    // whether Shift was held.
    void OnArrow(int id, std::function<void(Arrow arrow, bool shift)> handler);

    // Runs `handler` for what the pointer does over frame `id`, which the dialog draws (OnPaint).
    void OnPointer(int id, std::function<void(const DialogWindow::Pointer& pointer)> handler);

    // Runs `handler` for Ctrl+Z (Undo) and Ctrl+Y or Ctrl+Shift+Z (Redo) anywhere in the dialog, in place of
    // an edit field's own undo, for a dialog that keeps the history of its changes itself.
    void OnHistoryKey(std::function<void(DialogWindow::HistoryKey key)> handler);

    // Has the pointer show a hand over the pixels of frame `id` where a press takes hold of what is drawn
    // (`holds` says where), so that the user sees what a press will do.
    void ShowHandWhere(int id, std::function<bool(int x, int y)> holds);

    // Lets files be dropped on the dialog's window, and runs `handler` with each.
    void OnFileDrop(std::function<void(const std::filesystem::path& file)> handler);

    // Draws control `id` (a frame) with `paint` over its client area whenever it needs painting. The
    // returned window stands for that area for as long as the dialog object lives: its size is the
    // area's while the dialog is on screen and 0 × 0 otherwise, and invalidating it then does nothing.
    Window& OnPaint(int id, DialogWindow::PaintHandler paint);

private:
    friend class ModalRun;
    friend void RunModal(Dialog& dialog);
    class DrawnControl;

    // The dialog rules, the same on every toolkit: a click reaches only a control that is neither hidden
    // nor disabled; Enter presses the button ButtonForEnter() names, or raises IdOk; Esc and the close
    // box raise IdCancel.
    void Click(std::size_t control);
    void Clicked(std::size_t control);
    void KeyPressed(DialogWindow::Key key);
    void Command(int id);
    void Edited(std::size_t control);
    void ArrowPressed(std::size_t control, Arrow arrow, bool shift);
    void PointerUsed(std::size_t control, const DialogWindow::Pointer& pointer);
    bool HoldsAt(std::size_t control, int x, int y) const;
    bool IsShown(std::size_t control) const;

    const DialogTemplate* template_;
    std::map<int, std::function<void()>> handlers_;
    std::map<int, std::function<void()>> changeHandlers_;
    std::map<int, std::function<void(Arrow, bool)>> arrowHandlers_;
    std::map<int, std::function<void(const DialogWindow::Pointer&)>> pointerHandlers_;
    std::function<void(const std::filesystem::path&)> fileDropHandler_;
    std::function<void(DialogWindow::HistoryKey)> historyHandler_;
    std::map<int, std::function<bool(int, int)>> holdTests_;
    std::set<std::size_t> shownChanged_;  // controls shown or hidden against the template, this opening
    std::map<int, std::unique_ptr<DrawnControl>> drawnControls_;
    std::unique_ptr<DialogWindow> window_;
    bool ended_ = false;
    int result_ = IdCancel;
};

}  // namespace platform
