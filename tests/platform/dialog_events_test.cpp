// What a dialog hears besides clicks and the dialog keys, run through modal scripts on a toolkit without
// windows: edits, the arrow keys its controls leave to it, the pointer over a frame it draws, dropped
// files; and controls it shows and hides itself.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "null_toolkit.h"
#include "platform/dialog.h"
#include "platform/keyboard_rules.h"
#include "platform/modal_run.h"

namespace platform {
namespace {

constexpr int FieldId = 1001;
constexpr int NotesId = 1002;
constexpr int ButtonId = 1003;
constexpr int HiddenButtonId = 1004;
constexpr int DrawingId = 1005;
constexpr int PictureFrameId = 1006;

const DialogTemplate EventsTemplate = {
    .id = 9600,
    .width = 300,
    .height = 200,
    .caption = "Events",
    .controls = {
        Edit(FieldId, {5, 5, 40, 12}),
        MultiLineEdit(NotesId, {5, 20, 80, 40}),
        PushButton(ButtonId, "Dodaj", {100, 5, 50, 14}),
        PushButton(HiddenButtonId, "Usuń", {100, 25, 50, 14}, ControlStyle::Hidden),
        Frame(DrawingId, {5, 70, 100, 80}, ControlStyle::TabStop),
        Frame(PictureFrameId, {120, 70, 100, 80}),
    }};

// Writes down everything it hears, one line each.
class ListeningDialog : public Dialog {
public:
    ListeningDialog() : Dialog(EventsTemplate)
    {
        for (int id : {FieldId, NotesId}) {
            OnChange(id, [this, id] { heard.push_back("changed " + std::to_string(id) + " " + GetDlgItemText(id)); });
        }
        for (int id : {FieldId, NotesId, ButtonId, DrawingId, PictureFrameId}) {
            OnArrow(id, [this, id](Arrow arrow, bool shift) {
                static const char* const names[] = {"Left", "Right", "Up", "Down"};
                heard.push_back("arrow " + std::to_string(id) + " " + names[static_cast<int>(arrow)] +
                                (shift ? " Shift" : ""));
            });
        }
        OnPointer(DrawingId, [this](const DialogWindow::Pointer& pointer) {
            static const char* const actions[] = {"press", "move", "release"};
            heard.push_back(std::string(actions[static_cast<int>(pointer.action)]) + " " + std::to_string(pointer.x) +
                            "," + std::to_string(pointer.y));
        });
        OnCommand(HiddenButtonId, [this] { heard.push_back("Usuń"); });
        OnFileDrop([this](const std::filesystem::path& file) { heard.push_back("dropped " + file.string()); });
    }

    std::vector<std::string> heard;
};

class DialogEvents : public testing::Test {
protected:
    void Show(Dialog& dialog, std::function<void(ModalRun&)> script)
    {
        const ModalScript modal(std::move(script));
        dialog.DoModal();
    }

    NullToolkit toolkit_;
    ToolkitInstallation installation_{toolkit_};
};

TEST_F(DialogEvents, TypingIsHeardAndTheDialogsOwnTextsAreNot)
{
    ListeningDialog dialog;
    Show(dialog, [&](ModalRun& run) {
        dialog.SetDlgItemText(FieldId, "1.8");
        run.Type(FieldId, "2.5");
        run.Type(NotesId, "a\r\nb");
        run.Type(ButtonId, "Dodaj!");
    });
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"changed 1001 2.5", "changed 1002 a\r\nb"}));
}

// Up and Down from a single-line field, every arrow from a frame that takes the focus; a multi-line field
// and a button keep them.
TEST_F(DialogEvents, AnArrowIsHeardOnlyWhereTheControlLeavesIt)
{
    ListeningDialog dialog;
    Show(dialog, [&](ModalRun& run) {
        for (int id : {FieldId, NotesId, ButtonId, DrawingId}) {
            run.Focus(id);
            run.PressArrow(Arrow::Left);
            run.PressArrow(Arrow::Down, true);
        }
    });
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"arrow 1001 Down Shift", "arrow 1005 Left",
                                                       "arrow 1005 Down Shift"}));
}

TEST_F(DialogEvents, ADragIsAPressEvenMovesAndARelease)
{
    ListeningDialog dialog;
    Show(dialog, [&](ModalRun& run) {
        run.Drag(DrawingId, 10, 20, 40, 0, 3);
        run.Drag(DrawingId, 5, 5, 6, 6, 0);  // no moves asked for: still one, to where it is released
        run.Drag(PictureFrameId, 1, 1, 2, 2);
    });
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"press 10,20", "move 20,14", "move 30,7", "move 40,0",
                                                       "release 40,0", "press 5,5", "move 6,6", "release 6,6"}));
}

TEST_F(DialogEvents, AFileDroppedGoesToTheDialog)
{
    ListeningDialog dialog;
    Show(dialog, [](ModalRun& run) { run.DropFile("/tmp/linia.trasol"); });
    EXPECT_EQ(dialog.heard, std::vector<std::string>{"dropped /tmp/linia.trasol"});
}

// A control the dialog shows takes clicks, one it hides does not; the next opening starts from the
// template.
TEST_F(DialogEvents, ShownAndHiddenControlsTakeClicksAsTheyAreShown)
{
    ListeningDialog dialog;
    std::vector<bool> shown;
    Show(dialog, [&](ModalRun& run) {
        run.Click(HiddenButtonId);
        dialog.ShowDlgItem(HiddenButtonId, true);
        shown.push_back(dialog.IsDlgItemShown(HiddenButtonId));
        run.Click(HiddenButtonId);
        dialog.ShowDlgItem(HiddenButtonId, false);
        run.Click(HiddenButtonId);
        dialog.ShowDlgItem(HiddenButtonId, true);
    });
    Show(dialog, [&](ModalRun& run) {
        shown.push_back(dialog.IsDlgItemShown(HiddenButtonId));
        run.Click(HiddenButtonId);
    });
    EXPECT_EQ(dialog.heard, std::vector<std::string>{"Usuń"});
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST(FirstTabStop, IsAFrameThatTakesTheFocusWhenItComesFirst)
{
    const DialogTemplate drawingFirst = {.controls = {Frame(1, {0, 0, 10, 10}), Frame(2, {0, 0, 10, 10}, ControlStyle::TabStop),
                                                      PushButton(3, "OK", {0, 20, 10, 10})}};
    EXPECT_EQ(FirstTabStop(drawingFirst), 1u);
}

}  // namespace
}  // namespace platform
