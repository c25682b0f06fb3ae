// The program from start-up to its end: the intro, the exercise selection and the tree of dialogs under it.

#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/TrasolDlg.h"
#include "ui/titled_intro.h"

namespace {

using platform::IdOk;
using platform::ModalRun;

// RunSelection switches on these two ids, and a dialog with any other template id goes to its
// inForm callback.
constexpr int IntroId = 102;
constexpr int SelectionId = 130;

// Runs the program with `script` acting for the user, and returns the templates of the dialogs shown,
// in the order they were shown.
std::vector<int> RunProgram(std::function<void(ModalRun&)> script)
{
    // The id is recorded before the script acts, because an action may open another dialog and
    // re-enter this lambda before it returns. Recording afterwards would list a nested dialog
    // ahead of the one that opened it.
    std::vector<int> shown;
    platform::ModalScript modal([&](ModalRun& run) {
        shown.push_back(run.TemplateId());
        script(run);
    });
    EXPECT_FALSE(CTrasolApp().InitInstance()) << "start-up always ends the program";
    return shown;
}

bool AnyWindowVisible()
{
    // Qt lists hidden top-level widgets too, so a widget's mere presence proves nothing and its
    // visibility has to be checked.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return true;
    }
    return false;
}

TEST(Program, EscOnTheIntroEndsItWithoutTheSelection)
{
    const std::vector<int> shown = RunProgram([](ModalRun& run) { run.PressEscape(); });
    EXPECT_EQ(shown, std::vector<int>{IntroId});
    EXPECT_FALSE(AnyWindowVisible());
}

// The three ways of closing the exercise selection.
const std::vector<std::pair<const char*, std::function<void(ModalRun&)>>> SelectionClosings = {
    {"WYJŚCIE", [](ModalRun& run) { run.Click(IdOk); }},
    {"Esc", [](ModalRun& run) { run.PressEscape(); }},
    {"close box", [](ModalRun& run) { run.Close(); }},
};

TEST(Program, EnteringHidesTheIntroForGoodAndClosingTheSelectionEndsTheProgram)
{
    for (const auto& closing : SelectionClosings) {
        SCOPED_TRACE(closing.first);
        const std::function<void(ModalRun&)>& close = closing.second;  // clang 14 cannot capture a binding
        // Set while the intro runs and read again while the selection runs, so the intro's window
        // object must outlive its own modal run, merely hidden.
        const QDialog* introWindow = nullptr;
        // Starts false, so the check after the run also fails if the selection never appears.
        bool introHiddenUnderSelection = false;
        const std::vector<int> shown = RunProgram([&](ModalRun& run) {
            if (run.TemplateId() == IntroId) {
                introWindow = platform::QtWindow(run.GetDialog());
                run.Click(1000);
                EXPECT_TRUE(run.Ended());
                EXPECT_EQ(run.Result(), IdOk);
                EXPECT_FALSE(introWindow->isVisible()) << "the intro never comes back";
            } else {
                introHiddenUnderSelection = !introWindow->isVisible();
                EXPECT_TRUE(platform::QtWindow(run.GetDialog())->isVisible());
                EXPECT_EQ(run.Text(IdOk), "WYJŚCIE");
                close(run);
                EXPECT_TRUE(run.Ended());
            }
        });
        // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces. A list of one element needs none.
        EXPECT_EQ(shown, (std::vector<int>{IntroId, SelectionId}));
        EXPECT_TRUE(introHiddenUnderSelection) << "the intro disappears before the selection shows";
        EXPECT_FALSE(AnyWindowVisible());
    }
}

// Enters the exercise selection and lets `select` act in it.
std::vector<int> RunSelection(std::function<void(ModalRun&)> select, std::function<void(ModalRun&)> inForm)
{
    // Control comes back to the selection after each form closes, so `select` may open several in
    // turn. It must leave the selection itself open, as the click on IdOk after it is what ends
    // the program.
    return RunProgram([&](ModalRun& run) {
        switch (run.TemplateId()) {
        case IntroId:
            run.Click(1000);
            break;
        case SelectionId:
            select(run);
            run.Click(IdOk);
            break;
        default:
            inForm(run);
        }
    });
}

// Control ids count only within their own dialog: 1000 is the first exercise's button here and
// also the button that enters from the intro.
struct ExerciseButton {
    int id;
    const char* caption;
    int formTemplate;
};

// The buttons' ids do not follow the exercises, and the sixth caption has no blank.
const ExerciseButton ExerciseButtons[] = {
    {1000, "Zadanie 1", 131}, {1002, "Zadanie 2", 138}, {1003, "Zadanie 3", 140},
    {1001, "Zadanie 4", 142}, {1004, "Zadanie 5", 144}, {1005, "Zadanie6", 148},
};

TEST(ExerciseSelection, EachButtonOpensItsExercise)
{
    // Each button gets a fresh run of the program. For id 1001 the dialogs must be 102, 130 and
    // then 142.
    for (const ExerciseButton& button : ExerciseButtons) {
        SCOPED_TRACE(button.caption);
        const std::vector<int> shown = RunSelection(
            [&](ModalRun& run) {
                EXPECT_EQ(run.Text(button.id), button.caption);
                run.Click(button.id);
            },
            [](ModalRun& run) { run.PressEscape(); });
        EXPECT_EQ(shown, (std::vector<int>{IntroId, SelectionId, button.formTemplate}));
    }
}

TEST(ExerciseSelection, AValueTypedInAnExerciseIsThereWhenItIsOpenedAgain)
{
    // Counts form openings across calls of the callback, which tells the typing visit from the
    // checking one. Both clicks happen in one run of the program, with the selection open
    // throughout.
    int opening = 0;
    const std::vector<int> shown = RunSelection(
        [](ModalRun& run) {
            run.Click(1002);
            run.Click(1002);
        },
        [&](ModalRun& run) {
            if (++opening == 1) {
                // The initial "0" shows that the 12.5 found on the second visit comes from the
                // typing.
                EXPECT_EQ(run.Text(1001), "0");
                run.Type(1001, "12.5");
                run.Type(1013, "0.4");
                run.Click(IdOk);
            } else {
                EXPECT_EQ(run.Text(1001), "12.5");
                EXPECT_EQ(run.Text(1013), "0.4");
                run.PressEscape();
            }
        });
    // The second 138 proves that the form was reopened; without it the checks in the else branch
    // could be skipped unnoticed.
    EXPECT_EQ(shown, (std::vector<int>{IntroId, SelectionId, 138, 138}));
}

TEST(Intro, HasTheTitlePictureAndTheIconButNoSystemMenu)
{
    RunProgram([](ModalRun& run) {
        const QDialog& window = *platform::QtWindow(run.GetDialog());
        EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(window.actions().isEmpty()) << "no title bar, so no About entry";
        EXPECT_NE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull()) << "the application icon";
        EXPECT_EQ(run.Text(1000), "WEJŚCIE");
        run.PressEscape();
    });
}

TEST(Intro, WithATitleBarItsSystemMenuEndsInTheAboutEntry)
{
    // Run directly rather than through RunProgram, which would show the program's own intro. No
    // selection follows, so only the intro and the About box are recorded.
    TitledIntro intro;
    std::vector<int> shown;
    platform::ModalScript script([&](ModalRun& run) {
        shown.push_back(run.TemplateId());
        if (run.TemplateId() == 100) {
            EXPECT_EQ(platform::QtWindow(run.GetDialog())->windowTitle(), QStringLiteral("About Trasol"));
            run.PressEnter();
            EXPECT_EQ(run.Result(), IdOk);
            return;
        }
        const QList<QAction*> entries = platform::QtWindow(run.GetDialog())->actions();
        // Fatal on a mismatch, because the entries are indexed right after.
        ASSERT_EQ(entries.size(), 2);
        EXPECT_TRUE(entries[0]->isSeparator());
        EXPECT_EQ(entries[1]->text(), QStringLiteral("&About Trasol..."));
        // The About box runs to its end inside this call, re-entering the script through the
        // branch for template 100.
        entries[1]->trigger();
        EXPECT_FALSE(run.Ended()) << "the About box returns to the intro";
        run.PressEscape();
    });
    intro.DoModal();
    EXPECT_EQ(shown, (std::vector<int>{IntroId, 100}));
}

}  // namespace
