// The dialog rules of the keyboard and the mouse, run through modal scripts on a toolkit without windows:
// what Enter, Esc and the close box do, where the focus starts, and which controls take clicks.

#include "platform/keyboard_rules.h"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "null_toolkit.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FieldId = 1001;
constexpr int SaveId = 1000;
constexpr int CheckId = 1007;
constexpr int DefaultId = 1010;

// A form with a field, a push button and a check box, and a default button that is not OK, so that
// pressing it and raising OK can be told apart; `defaultStyle` shows, hides or disables it.
DialogTemplate FormTemplate(ControlStyle defaultStyle)
{
    return {.id = 9500,
            .width = 200,
            .height = 100,
            .caption = "Form",
            .controls = {
                Text("Napięcie", {5, 10, 40, 8}),
                Edit(FieldId, {50, 8, 40, 12}),
                PushButton(SaveId, "Zapisz", {100, 8, 50, 14}),
                CheckBox(CheckId, "Wariant 1", {100, 30, 50, 15}),
                DefaultPushButton(DefaultId, "Powrót", {100, 60, 50, 14}, defaultStyle),
            }};
}

// EnterCase keeps only a pointer to one of these templates, so they live at namespace scope and
// outlast the test parameters.
const DialogTemplate DefaultShown = FormTemplate(ControlStyle::None);
const DialogTemplate DefaultHidden = FormTemplate(ControlStyle::Hidden);
const DialogTemplate DefaultDisabled = FormTemplate(ControlStyle::Disabled);

// Records which command each press raised.
class FormDialog : public Dialog {
public:
    // The handlers for IdOk and IdCancel replace the default ones that end the dialog. A command
    // is only recorded and the run stays open, so one script can raise several commands in a row.
    explicit FormDialog(const DialogTemplate& dialogTemplate) : Dialog(dialogTemplate)
    {
        OnCommand(SaveId, [this] { raised.push_back("Zapisz"); });
        OnCommand(CheckId, [this] { raised.push_back("Wariant 1"); });
        OnCommand(DefaultId, [this] { raised.push_back("Powrót"); });
        OnCommand(IdOk, [this] { raised.push_back("OK"); });
        OnCommand(IdCancel, [this] { raised.push_back("Cancel"); });
    }

    std::vector<std::string> raised;
};

class DialogRules : public testing::Test {
protected:
    // Shows `dialog` and runs `script` on it; returns the modal run's result.
    int Show(Dialog& dialog, std::function<void(ModalRun&)> script)
    {
        // The script is in force only while this object lives, so it has to be a named local that
        // spans the DoModal() call.
        const ModalScript modal(std::move(script));
        return dialog.DoModal();
    }

    // Declared before installation_, which refers to it: members are built in this order and
    // destroyed in reverse, so the toolkit outlives its installation.
    NullToolkit toolkit_;
    ToolkitInstallation installation_{toolkit_};
};

struct EnterCase {
    const char* name;
    int focus;
    const DialogTemplate* dialogTemplate;
    // The commands expected in order; an empty list means that Enter raises nothing at all.
    std::vector<std::string> raised;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const EnterCase& enter, std::ostream* out) { *out << enter.name; }
};

class EnterRule : public DialogRules, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterRule, PressesTheFocusedButtonElseTheDefaultButtonElseRaisesOk)
{
    const EnterCase& enter = GetParam();
    FormDialog dialog(*enter.dialogTemplate);
    // Starts as true so that the check below fails if the script never ran.
    bool checked = true;
    Show(dialog, [&](ModalRun& run) {
        run.Focus(enter.focus);
        run.PressEnter();
        // Checked() takes a position in the template's control list, not an id, hence the lookup
        // through ControlIndex().
        checked = dialog.ScreenWindow()->Checked(*dialog.ControlIndex(CheckId));
    });
    EXPECT_EQ(dialog.raised, enter.raised);
    EXPECT_FALSE(checked) << "Enter does not toggle a check box";
}

// Hidden and disabled default buttons differ. With the field focused, a hidden one is passed over
// and OK is raised, while a disabled one still takes Enter and nothing is raised. A focused push
// button wins in each state, but a focused check box counts like the field: Enter goes to the
// default button and does not toggle the box.
INSTANTIATE_TEST_SUITE_P(
    FocusAndDefaultButton, EnterRule,
    testing::Values(EnterCase{"EditDefaultShown", FieldId, &DefaultShown, {"Powrót"}},
                    EnterCase{"EditDefaultHidden", FieldId, &DefaultHidden, {"OK"}},
                    EnterCase{"EditDefaultDisabled", FieldId, &DefaultDisabled, {}},
                    EnterCase{"ButtonDefaultShown", SaveId, &DefaultShown, {"Zapisz"}},
                    EnterCase{"ButtonDefaultHidden", SaveId, &DefaultHidden, {"Zapisz"}},
                    EnterCase{"ButtonDefaultDisabled", SaveId, &DefaultDisabled, {"Zapisz"}},
                    EnterCase{"CheckBoxDefaultShown", CheckId, &DefaultShown, {"Powrót"}},
                    EnterCase{"CheckBoxDefaultHidden", CheckId, &DefaultHidden, {"OK"}},
                    EnterCase{"CheckBoxDefaultDisabled", CheckId, &DefaultDisabled, {}},
                    EnterCase{"DefaultButtonItself", DefaultId, &DefaultShown, {"Powrót"}}),
    [](const testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

TEST_F(DialogRules, EscapeAndTheCloseBoxRaiseCancel)
{
    FormDialog dialog(DefaultShown);
    Show(dialog, [](ModalRun& run) {
        // Escape is pressed with a button focused and the close box used with the field focused.
        // Both fit in one run because the Cancel handler of FormDialog leaves the dialog open.
        run.Focus(SaveId);
        run.PressEscape();
        run.Focus(FieldId);
        run.Close();
    });
    EXPECT_THAT(dialog.raised, ElementsAre("Cancel", "Cancel"));
}

TEST_F(DialogRules, WithoutHandlersEnterEndsWithOkAndEscapeWithCancel)
{
    // A plain Dialog keeps its default OK and Cancel handling, which ends the run with the
    // command's id. The hidden default button makes Enter raise OK; with DefaultShown it would
    // press DefaultId instead.
    Dialog dialog(DefaultHidden);
    EXPECT_EQ(Show(dialog, [](ModalRun& run) { run.PressEnter(); }), IdOk);
    EXPECT_EQ(Show(dialog, [](ModalRun& run) { run.PressEscape(); }), IdCancel);
    EXPECT_EQ(Show(dialog, [](ModalRun& run) { run.Close(); }), IdCancel);
}

TEST_F(DialogRules, HiddenAndDisabledControlsIgnoreClicks)
{
    for (const DialogTemplate* form : {&DefaultHidden, &DefaultDisabled}) {
        FormDialog dialog(*form);
        Show(dialog, [](ModalRun& run) {
            // The click on the default button must leave no trace; the one on Zapisz proves that
            // clicks do arrive in the same run, so the expected list holds just that entry.
            run.Click(DefaultId);
            run.Click(SaveId);
        });
        EXPECT_THAT(dialog.raised, ElementsAre("Zapisz"));
    }
}

TEST_F(DialogRules, AClickedCheckBoxHasToggledBeforeItsCommand)
{
    FormDialog dialog(DefaultShown);
    std::vector<bool> seen;
    // The command handler for the box only records its name, so the change of state comes from the
    // click itself: unchecked to checked, then back again.
    Show(dialog, [&](ModalRun& run) {
        const std::size_t box = *dialog.ControlIndex(CheckId);
        run.Click(CheckId);
        seen.push_back(dialog.ScreenWindow()->Checked(box));
        run.Click(CheckId);
        seen.push_back(dialog.ScreenWindow()->Checked(box));
    });
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_THAT(dialog.raised, ElementsAre("Wariant 1", "Wariant 1"));
}

// Each control ahead of 1007 is unfit for the focus in its own way: static text, group box,
// disabled field, hidden button, frame. Field 1002 would qualify and sits higher in the form, at y
// = 30 against 70, but comes later in the list, so the test also shows that list order decides and
// not position.
const DialogTemplate FocusTemplate = {
    .id = 9501,
    .width = 200,
    .height = 100,
    .caption = "Focus",
    .controls = {
        Text("Dane", {10, 5, 180, 8}),
        GroupBox("Faza A", {5, 15, 100, 50}),
        Edit(1001, {10, 30, 40, 12}, ControlStyle::Disabled),
        PushButton(1015, "Wybierz", {10, 45, 40, 14}, ControlStyle::Hidden),
        Frame(1004, {110, 15, 80, 50}),
        CheckBox(1007, "Wariant 1", {10, 70, 50, 15}),
        Edit(1002, {60, 30, 40, 12}),
    }};

TEST_F(DialogRules, TheFocusStartsOnTheFirstControlThatTakesTab)
{
    Dialog dialog(FocusTemplate);
    // Begins with an id other than 1007, so a script that never ran cannot pass.
    int focus = StaticId;
    Show(dialog, [&](ModalRun& run) { focus = run.FocusId(); });
    EXPECT_EQ(focus, 1007) << "statics, frames, disabled and hidden controls are passed over";
}

// FirstTabStop() works on the template alone, so this test needs neither the fixture's toolkit nor
// a modal run. The hidden field is of a kind that would otherwise take the focus.
TEST(FirstTabStop, IsNothingWhereNoControlTakesTab)
{
    const DialogTemplate statics = {.controls = {Text("Dane", {}), Picture(128, {}),
                                                 Edit(1001, {}, ControlStyle::Hidden)}};
    EXPECT_EQ(FirstTabStop(statics), std::nullopt);
}

}  // namespace
}  // namespace platform
