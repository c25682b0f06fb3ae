#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_template.h"

class QDialog;
class QWidget;

namespace platform {

class DataExchange;
class DialogWindow;

// A modal dialog built from a template. The object lives as long as its data: it is constructed
// without a window, and each DoModal() builds the window and its controls from the template, runs it
// modally and destroys it again, while the data members stay. A dialog that opens other dialogs holds
// them by value.
//
// A subclass binds controls to its members in DoDataExchange(), registers its button handlers with
// OnCommand() in its constructor, and may override OnInitDialog(), OnOK(), OnCancel() and
// CreateControl().
class Dialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog and returns when it has ended: the result given to EndDialog(), IdOk (1) or
    // IdCancel (2) for the standard endings, or -1 when it cannot be shown (it is already on screen,
    // or there is no QApplication).
    int DoModal();

    // Ends the modal run with `result`: the window disappears at once; DoModal() returns when the
    // handler that called this has returned, so the handler may still show other dialogs.
    void EndDialog(int result);

    // Runs DoDataExchange(): with true reads the controls into the members, stopping at the first
    // field that is refused (after its message); with false writes the members into the controls.
    // Returns false when a field was refused, or when the dialog has no window.
    bool UpdateData(bool saveAndValidate = true);

    // The template this dialog is built from.
    const DialogTemplate& Template() const { return *template_; }

    // While the dialog is on screen: its window, and the widget of the first control with `id`.
    // Null otherwise.
    QDialog* Window() const;
    QWidget* GetDlgItem(int id) const;

    // The text of control `id` in UTF-8: an edit field's contents (a multi-line field's with CR LF line
    // ends), a button's or group box's caption, a static text. Empty and ignored while the dialog is
    // not on screen.
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, std::string_view text);

    // Repaints control `id`, a widget put into it by CreateControl() included.
    void InvalidateDlgItem(int id);

    // The id of the control that `widget` is or lies in; StaticId if none.
    int ControlId(const QWidget* widget) const;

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

    // Builds the widget of one template control, a child of `parent`, when the window is built. A
    // dialog overrides this to put a widget of its own into a control, say a self-painted chart into
    // a frame: call the base for the frame and add the chart as its child over the frame's
    // contentsRect(), or return a widget of your own placed at DialogUnitsToPixels(control.rect). The
    // dialog then applies the control's id, style, tab order and command.
    virtual QWidget* CreateControl(const Control& control, QWidget* parent);

    // Runs `handler` when the button, radio button or check box `id` is clicked, instead of OnOK() for
    // IdOk and OnCancel() for IdCancel.
    void OnCommand(int id, std::function<void()> handler);

private:
    friend class DataExchange;
    friend class ModalRun;
    friend void RunModal(Dialog& dialog);

    void CreateWindow();
    void GroupRadioButtons();
    void FocusFirstTabStop();
    void Command(int id);

    const DialogTemplate* template_;
    std::map<int, std::function<void()>> handlers_;
    std::unique_ptr<DialogWindow> window_;
    std::vector<QWidget*> controls_;  // while on screen: the widget of each template control
    bool ended_ = false;
    int result_ = IdCancel;
};

}  // namespace platform
