/*
 * Runs dialogs through DoModal with a script in the user's place and checks how Enter, Esc, the
 * close box and a nested dialog end a run. Show installs the script and then blocks in DoModal, so
 * the checks inside a script happen while the run is open, and those on the dialog object once it
 * has returned. Text typed in a window reaches the dialog's own fields only through
 * DoDataExchange, which is how a test tells a run that read its controls from one that did not.
 * The last test uses no script and queues its clicks for Qt's event loops.
 */
#include "platform/modal_run.h"

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/data_exchange.h"
#include "platform/dialog.h"
#include "platform/qt/dialog_widgets.h"

namespace platform {
namespace {

using testing::ElementsAre;

const DialogTemplate ResultsTemplate = {
    .id = 9400,
    .width = 330,
    .height = 190,
    .caption = "ZADANIE 1 - WYNIKI",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {267, 24, 50, 14}),
        MultiLineEdit(1001, {19, 24, 237, 141}),
        PushButton(1000, "Zapisz", {267, 57, 50, 14}),
        Edit(1005, {267, 80, 50, 12}),
    }};

// Leaves a trace of each way out: saves counts button 1000, cancels counts OnCancel, and report
// changes only if the window is read back. Button 1000 does not end the run.
class ResultsDialog : public Dialog {
public:
    ResultsDialog() : Dialog(ResultsTemplate) { OnCommand(1000, [this] { ++saves; }); }

    std::string report = "Linia 1\r\nLinia 2";
    int saves = 0;
    int cancels = 0;

protected:
    void DoDataExchange(DataExchange& exchange) override { exchange.Text(1001, report); }
    void OnCancel() override
    {
        ++cancels;
        Dialog::OnCancel();
    }
};

int Show(Dialog& dialog, std::function<void(ModalRun&)> script)
{
    // The script must be in place before DoModal starts and must live until it returns, so it is a
    // named local and not a temporary.
    ModalScript modal(std::move(script));
    return dialog.DoModal();
}

class EnterInField : public testing::TestWithParam<int> {};

TEST_P(EnterInField, PressesTheDefaultButtonAndLeavesTheFieldAsItWas)
{
    ResultsDialog dialog;
    const int result = Show(dialog, [](ModalRun& run) {
        run.Focus(GetParam());
        run.PressEnter();
    });
    EXPECT_EQ(result, IdOk);
    // Had Enter gone to the other push button, 1000, this would be 1.
    EXPECT_EQ(dialog.saves, 0);
    EXPECT_EQ(dialog.report, "Linia 1\r\nLinia 2") << "no line break typed into the report";
}

INSTANTIATE_TEST_SUITE_P(SingleAndMultiLine, EnterInField, testing::Values(1005, 1001));

TEST(ModalRun, EnterOnAFocusedButtonPressesThatButton)
{
    ResultsDialog dialog;
    Show(dialog, [](ModalRun& run) {
        run.Focus(1000);
        run.PressEnter();
        // The handler of 1000 only counts, so the run is still open and needs the Esc below to
        // end.
        EXPECT_FALSE(run.Ended());
        run.PressEscape();
    });
    EXPECT_EQ(dialog.saves, 1);
}

TEST(ModalRun, CtrlEnterBreaksTheLineInAMultiLineField)
{
    ResultsDialog dialog;
    // A text without a line break, so that the one found at the end can only come from the key
    // press.
    dialog.report = "ab";
    Show(dialog, [](ModalRun& run) {
        QWidget* edit = QtControl(run.GetDialog(), 1001);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        // The event goes straight to the edit's widget, because PressEnter sends no Ctrl. It is
        // handled before sendEvent returns.
        QApplication::sendEvent(edit, &press);
        EXPECT_FALSE(run.Ended());
        run.PressEnter();
    });
    // The caret stood at the start of the text, so the break comes before "ab", and it is read
    // back as "\r\n".
    EXPECT_EQ(dialog.report, "\r\nab");
}

class Cancelling : public testing::TestWithParam<void (ModalRun::*)() const> {};

TEST_P(Cancelling, EndsWithCancelAndReadsNothing)
{
    ResultsDialog dialog;
    const int result = Show(dialog, [](ModalRun& run) {
        // Makes the window differ from report, so that reading the controls on the way out would
        // show.
        run.Type(1001, "edited");
        (run.*GetParam())();
        EXPECT_TRUE(run.Ended());
    });
    EXPECT_EQ(result, IdCancel);
    // Exactly one call: ending the run must not cancel a second time.
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.report, "Linia 1\r\nLinia 2");
}

INSTANTIATE_TEST_SUITE_P(EscapeAndCloseBox, Cancelling, testing::Values(&ModalRun::PressEscape, &ModalRun::Close));

// No control here has the id IdOk, so an IdOk result cannot come from a button press.
const DialogTemplate NoDefaultTemplate = {
    .id = 9401,
    .width = 100,
    .height = 60,
    .caption = "No default",
    .controls = {Edit(1001, {10, 10, 40, 12}), PushButton(1000, "Go", {10, 30, 40, 14})},
};

TEST(ModalRun, WithoutADefaultButtonEnterIsOk)
{
    Dialog dialog(NoDefaultTemplate);
    EXPECT_EQ(Show(dialog, [](ModalRun& run) { run.PressEnter(); }), IdOk);
}

TEST(ModalRun, ARunTheScriptLeavesOpenEndsWithCancel)
{
    ResultsDialog dialog;
    EXPECT_EQ(Show(dialog, [](ModalRun&) {}), IdCancel);
}

// A test whose dialog is never shown would pass with every check in its script skipped: the script fails
// it, whether it answered nothing at all or an inner script answered the only run in its place. A script
// that answered a run fails nothing, even one that left the run to end by itself.
TEST(ModalScript, ThatAnsweredNoRunFailsTheTest)
{
    // The dialog and the script are built inside the statement because the macro's code cannot use
    // the test's local variables. The script's failure is raised when it is destroyed at the
    // closing brace, still within the macro's reach.
    EXPECT_NONFATAL_FAILURE(
        {
            Dialog dialog(NoDefaultTemplate);
            const ModalScript script([](ModalRun& run) { EXPECT_EQ(run.Text(1001), "never read"); });
        },
        "answered no modal run");
    // The inner script, installed last, takes the only run. Just one failure is expected, so the
    // inner one must add none.
    EXPECT_NONFATAL_FAILURE(
        {
            Dialog dialog(NoDefaultTemplate);
            const ModalScript outer([](ModalRun& run) { run.PressEscape(); });
            const ModalScript inner([](ModalRun& run) { run.PressEnter(); });
            dialog.DoModal();
        },
        "answered no modal run");
    // Outside the macro, so a failure reported by this script would fail the test itself.
    Dialog dialog(NoDefaultTemplate);
    const ModalScript answering([](ModalRun&) {});
    EXPECT_EQ(dialog.DoModal(), IdCancel);
}

// The intro and the exercise selection: the intro's button ends the intro and then, from the same
// handler, shows the selection modally.
const DialogTemplate IntroTemplate = {
    .id = 9402,
    .width = 389,
    .height = 279,
    .frame = DialogFrame::Popup,
    .controls = {PushButton(1000, "WEJŚCIE", {170, 245, 50, 14})},
};

const DialogTemplate SelectionTemplate = {
    .id = 9403,
    .width = 378,
    .height = 330,
    .caption = "WYBÓR ZADANIA",
    .controls = {DefaultPushButton(IdOk, "WYJŚCIE", {313, 233, 50, 14})},
};

class IntroDialog : public Dialog {
public:
    IntroDialog() : Dialog(IntroTemplate) { OnCommand(1000, [this] { Enter(); }); }

    Dialog selection{SelectionTemplate};
    // Called between the intro's end and the selection's run. The default does nothing, since
    // calling an empty std::function throws.
    std::function<void()> beforeSelection = [] {};
    int selectionResult = 0;

private:
    void Enter()
    {
        // EndDialog returns here, and the handler goes on using a dialog that has ended. The
        // intro's DoModal returns only after this handler has, so selectionResult is set by then.
        EndDialog(IdOk);
        UpdateData(false);
        beforeSelection();
        selectionResult = selection.DoModal();
        UpdateData(false);
    }
};

TEST(ModalRun, AHandlerShowsADialogAfterItsOwnDialogEnded)
{
    IntroDialog intro;
    std::vector<int> runs;
    bool introVisibleUnderSelection = true;
    QWidget* selectionOwner = nullptr;
    // One script serves both runs. The click on 1000 opens the selection from within, so the
    // script is entered again, with template 9403, before Click returns to the intro's branch.
    const int result = Show(intro, [&](ModalRun& run) {
        runs.push_back(run.TemplateId());
        if (run.TemplateId() == IntroTemplate.id) {
            run.Click(1000);
            EXPECT_TRUE(run.Ended());
        } else {
            introVisibleUnderSelection = QtWindow(intro)->isVisible();
            selectionOwner = QtWindow(run.GetDialog())->parentWidget();
            run.PressEnter();
        }
    });
    EXPECT_THAT(runs, ElementsAre(IntroTemplate.id, SelectionTemplate.id));
    EXPECT_FALSE(introVisibleUnderSelection) << "the intro disappears as soon as it ends";
    EXPECT_EQ(selectionOwner, nullptr) << "the hidden intro does not own the selection";
    EXPECT_EQ(intro.selectionResult, IdOk);
    EXPECT_EQ(result, IdOk);
    EXPECT_EQ(QtWindow(intro), nullptr);
}

// The same without a script, in the event loops of QDialog::exec(): each step is posted to the loop
// of the dialog then on screen.
TEST(ModalRun, AHandlerShowsADialogAfterItsOwnDialogEndedInRealEventLoops)
{
    IntroDialog intro;
    bool introVisibleUnderSelection = true;
    // Only posts the click: the control is looked up when the loop runs the call, so its window
    // need not exist yet.
    const auto click = [](Dialog& dialog, int id) {
        QMetaObject::invokeMethod(
            qApp, [&dialog, id] { qobject_cast<QAbstractButton*>(QtControl(dialog, id))->click(); },
            Qt::QueuedConnection);
    };
    // Runs inside the intro's handler, so both calls wait for the selection's loop. They run in
    // the order posted: visibility is read first, then the click ends the selection.
    intro.beforeSelection = [&] {
        QMetaObject::invokeMethod(
            qApp, [&] { introVisibleUnderSelection = QtWindow(intro)->isVisible(); }, Qt::QueuedConnection);
        click(intro.selection, IdOk);
    };
    click(intro, 1000);
    EXPECT_EQ(intro.DoModal(), IdOk);
    EXPECT_EQ(intro.selectionResult, IdOk);
    EXPECT_FALSE(introVisibleUnderSelection);
}

}  // namespace
}  // namespace platform
