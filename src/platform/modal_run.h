#pragma once

// Modal runs go through one seam. In the program a dialog's window runs in its toolkit's modal loop. A test
// installs a ModalScript instead: when any dialog's modal run starts, the script is called with the
// run, shown but without an event loop, and acts as the user would. Whatever it does happens at once,
// so a click whose handler shows another dialog calls the script again for that one before Click()
// returns. A run the script leaves open ends with IdCancel. A script that ends without having answered a
// single run was written for a dialog that never showed, and the checks inside it never ran: a test
// program reports it (ReportUnansweredScripts), so that such a test fails instead of passing unchecked.
//
//     platform::ModalScript script([](platform::ModalRun& run) {
//         if (run.TemplateId() == 131) {
//             run.Type(1001, "12.5");
//             run.Click(1000);      // shows the results dialog: the script is called for it
//             run.PressEnter();
//         } else {
//             run.PressEscape();
//         }
//     });

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/control_kinds.h"

namespace platform {

class Dialog;

// One modal run of a dialog, as a test script drives it. Controls are addressed by id.
class ModalRun {
public:
    explicit ModalRun(Dialog& dialog);

    Dialog& GetDialog() const { return dialog_; }
    int TemplateId() const;

    // Replaces the text of an edit field, as typing it would: the dialog hears of the change.
    void Type(int id, std::string_view text) const;
    std::string Text(int id) const;
    // Clicks a button, radio button or check box; a hidden or disabled one ignores it.
    void Click(int id) const;
    void Focus(int id) const;
    // The control with the focus; StaticId if none.
    int FocusId() const;
    std::string SelectedText(int id) const;

    // Keys go to the control with the focus, as from the keyboard.
    void PressEnter() const;
    void PressEscape() const;
    // The close box of the title bar.
    void Close() const;
    // An arrow key to the control with the focus, with Shift held or not; the dialog hears of it where the
    // control leaves it to the dialog.
    void PressArrow(Arrow arrow, bool shift = false) const;
    // The left button pressed at (fromX, fromY) of frame `id`'s client area, the pointer moved to
    // (toX, toY) in `moves` equal steps with the button held, and released there.
    void Drag(int id, int fromX, int fromY, int toX, int toY, int moves = 1) const;
    // A file dropped on the window.
    void DropFile(const std::filesystem::path& file) const;

    bool Ended() const;
    int Result() const;  // the result given to EndDialog()

private:
    std::optional<std::size_t> OnScreenControl(int id) const;

    Dialog& dialog_;
};

// Answers every modal run while it lives; scripts nest, and the innermost answers. The file and line
// the script is made at name it when it answers no run.
class ModalScript {
public:
    explicit ModalScript(std::function<void(ModalRun& run)> script, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE());
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    friend void RunModal(Dialog& dialog);
    std::function<void(ModalRun&)> script_;
    ModalScript* outer_;
    const char* file_;
    int line_;
    bool answered_ = false;
};

// Has `report` called with the file and line of every ModalScript that ends without having answered a
// modal run; nothing is reported until it is called. A test program's main() has it fail the test.
void ReportUnansweredScripts(void (*report)(const char* file, int line));

// Runs the window of `dialog` modally until EndDialog(); Dialog::DoModal() calls it.
void RunModal(Dialog& dialog);

}  // namespace platform
