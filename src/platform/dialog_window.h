#pragma once

// What the dialog layer asks of a windowing toolkit. A toolkit (the desktop's Qt, the browser's DOM) builds
// the window of a dialog from its template and reports what the user does; everything else a dialog does
// (its handlers, data exchange, the number rules, ending a modal run, and the dialog rules: what Enter,
// Esc and the close box do, where the focus starts, which controls take clicks, the line ends of
// multi-line fields) is the toolkit-neutral code of platform::Dialog. Controls are addressed by their
// position in the template, as ids may repeat.
//
// Screen readers: the dialog layer works out what a reader says of the window and of every control
// (platform/accessible_text.h) and hands it to the toolkit, which shows it to the system's accessibility
// interface: on the desktop Qt's accessible names and descriptions, which reach AT-SPI; in a browser
// `aria-label` and `aria-describedby`. Empty texts give nothing of their own. The window is a dialog to a
// reader, a message box an alert, and a frame (where a dialog draws) a picture. A screen reader's own
// action on a control (pressing a button, toggling a check box) raises the same command a click does.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_kinds.h"
#include "platform/file_dialogs.h"

namespace platform {

class Device;
class Printer;
class Window;
struct AccessibleText;
struct DialogAccessibleTexts;
struct DialogTemplate;

// The window of one dialog while it is on screen, built with all of its template's controls.
class DialogWindow {
public:
    // What the window reports of the user, for platform::Dialog to act on by the dialog rules.
    enum class Key {
        Enter,     // Enter that no control took for itself
        Escape,    // Esc
        CloseBox,  // the close box of the title bar
    };
    // The keys that go back and forth through a dialog's history of changes: Ctrl+Z, and Ctrl+Y or
    // Ctrl+Shift+Z.
    enum class HistoryKey { Undo, Redo };
    // The pointer over a frame the dialog draws: its left button pressed, the pointer moved while the
    // button is held, the button released; at a pixel of the frame's client area (which may lie outside
    // it once the pointer has left the frame with the button held).
    struct Pointer {
        enum class Action { Press, Move, Release };
        Action action = Action::Press;
        int x = 0;
        int y = 0;
    };
    struct Events {
        // A button, radio button or check box at this template position was clicked, by the user, a screen
        // reader's action or Click(); a check box or radio button has toggled itself first.
        std::function<void(std::size_t control)> clicked;
        std::function<void(Key key)> key;
        // The user changed the text of an edit field: typed, pasted, cut or undid. SetText() reports nothing.
        std::function<void(std::size_t control)> edited;
        // An arrow key, with Shift held or not, that the control with the focus leaves to the dialog
        // (LeavesArrowToDialog); the control does nothing else with it.
        std::function<void(std::size_t control, Arrow arrow, bool shift)> arrow;
        // What the pointer does over a frame the dialog draws.
        std::function<void(std::size_t control, const Pointer& pointer)> pointer;
        // A file dropped on the window (once AcceptFileDrops() was called), as a path the program can read.
        std::function<void(const std::filesystem::path& file)> fileDropped;
        // A history key, wherever the focus is, for a dialog that keeps a history of its own; set only
        // then, when an edit field's own undo gives way to the dialog's. Without it the keys stay the
        // controls'.
        std::function<void(HistoryKey key)> history;
        // Whether a press at a pixel of a frame's client area would take hold of what is drawn there (a
        // wire to drag): the pointer shows an open hand over it, and a closed one while the button pressed
        // there is held. Set only for a dialog that takes hold of something in a frame.
        std::function<bool(std::size_t control, int x, int y)> holdsAt;
    };
    // Paints a control the dialog draws itself: a device over its client area, and that area's size.
    using PaintHandler = std::function<void(Device& device, int width, int height)>;

    virtual ~DialogWindow() = default;

    // Runs the toolkit's modal loop until End().
    virtual void RunModal() = 0;
    // Shows the window without a loop of its own, for a test script that acts as the user.
    virtual void Show() = 0;
    // The window disappears at once; RunModal() returns once the handler that called this has returned.
    virtual void End() = 0;

    // The text of a control in UTF-8: an edit field's contents (a multi-line field's with LF line ends,
    // as the field holds them), a button's or group box's caption with its '&' marks, a static text;
    // others have none.
    virtual std::string Text(std::size_t control) const = 0;
    virtual void SetText(std::size_t control, std::string_view text) = 0;
    // A check box or radio button; setting a radio button leaves the others of its group as they are.
    virtual bool Checked(std::size_t control) const = 0;
    virtual void SetChecked(std::size_t control, bool checked) = 0;

    // How the focus comes to a control.
    enum class FocusMove {
        Tab,      // as Tab brings it, the whole text of an edit field selected
        Select,   // put there by the dialog, the whole text of an edit field selected
        Pointer,  // as a click puts it, the text left unselected
    };
    virtual void Focus(std::size_t control, FocusMove move) = 0;
    // The control that has the focus or holds the widget that has it.
    virtual std::optional<std::size_t> FocusedControl() const = 0;
    // The selected part of an edit field's text, with LF line ends.
    virtual std::string SelectedText(std::size_t control) const = 0;

    // As the user does it: a click on a button, radio button or check box (the dialog clicks only controls
    // that are neither hidden nor disabled), Enter or Esc to the control with the focus, the close box of
    // the title bar. Each is reported through the window's Events as the user's own would be.
    virtual void Click(std::size_t control) = 0;
    virtual void PressEnter() = 0;
    virtual void PressEscape() = 0;
    virtual void Close() = 0;

    // Shows or hides a control: a hidden one is not drawn and takes neither the focus nor clicks.
    virtual void SetShown(std::size_t control, bool shown) = 0;
    // Marks an edit field whose value is refused, or takes the mark away: it shows to the eye, and a
    // screen reader hears the field is invalid.
    virtual void SetMarked(std::size_t control, bool marked) = 0;
    // Lets files be dropped on the window, each reported through Events::fileDropped.
    virtual void AcceptFileDrops() = 0;

    // Has a control erased and painted again.
    virtual void Invalidate(std::size_t control) = 0;
    // The area a control drawn by a PaintHandler paints into; null for any other control.
    virtual Window* DrawingArea(std::size_t control) = 0;

    // Replaces what a screen reader says of a control, and lets a reader that is listening know at once:
    // a chart's description changes as its curves are shown and hidden.
    virtual void SetAccessibleText(std::size_t control, const AccessibleText& text) = 0;

    // Runs `task` once `milliseconds` have passed without another call, while the window is shown: each
    // call replaces the task waiting and starts the wait anew, so that work too slow for every change is
    // done once the changes pause.
    virtual void AfterQuiet(int milliseconds, std::function<void()> task) = 0;

    // The picture shown as the window's icon.
    virtual void SetIcon(int picture) = 0;
    // The window's system menu, for a window with a title bar: a separator, or an entry with `text`
    // (UTF-8, '&' before the letter to underline) that runs `command` when chosen.
    virtual void AppendMenuSeparator() = 0;
    virtual void AppendMenuEntry(std::string_view text, std::function<void()> command) = 0;
};

// A windowing toolkit: what the program's start-up installs (platform::Application) for as long as it
// runs. Without one, nothing can be shown: see CurrentToolkit().
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // The window of a dialog built from `dialogTemplate`, owned by the dialog on screen, if any. The
    // window is a dialog to a screen reader, named and described by `texts.window`, and each control by
    // `texts.controls` at its template position. `painters` holds, per template position, the handler of
    // a control the dialog draws itself (or an empty handler). What the user does goes to `events`.
    virtual std::unique_ptr<DialogWindow> CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                             const DialogAccessibleTexts& texts,
                                                             const std::vector<DialogWindow::PaintHandler>& painters,
                                                             DialogWindow::Events events) = 0;
    // A message box with an OK button; returns when the user has closed it. A screen reader is told it is
    // an alert named by `caption` and described by `text`, so that it reads the text at once.
    virtual void ShowMessageBox(std::string_view caption, std::string_view text) = 0;
    // The toolkit's file-save dialog, proposing `proposal` (platform/file_dialogs.h); nothing when the user
    // cancels.
    virtual std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal) = 0;
    // The toolkit's file-open dialog, starting in `folder` where it is not empty, offering the files whose
    // names match `pattern` ("*.trasol") as `kind` ("Linie"), and all files; a path the program can read, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                                 const std::filesystem::path& folder) = 0;
    // The toolkit's print dialog; nothing when the user cancels.
    virtual std::unique_ptr<Printer> ChoosePrinter() = 0;
};

// The toolkit installed now, or null: then DoModal() returns -1, a message box goes to standard error,
// and nobody is asked for a file name or a printer, so a program without windows (trasol-cli) uses the
// same code.
Toolkit* CurrentToolkit();

// Installs `toolkit` for as long as the object lives; installations nest.
class ToolkitInstallation {
public:
    explicit ToolkitInstallation(Toolkit& toolkit);
    ~ToolkitInstallation();
    ToolkitInstallation(const ToolkitInstallation&) = delete;
    ToolkitInstallation& operator=(const ToolkitInstallation&) = delete;

private:
    Toolkit* outer_;
};

}  // namespace platform
