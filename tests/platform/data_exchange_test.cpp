/*
 * Drives a form dialog through scripted modal runs and checks how values pass between its members
 * and its controls. One exchange routine serves both directions: opening the dialog writes the
 * members out, and OK reads the controls back in the order the routine lists them, stopping at the
 * first field it refuses. The fixture keeps the form and the collected message texts for a whole
 * test, so a second opening shows what the first one stored. Texts are Windows-1250 in the members
 * and UTF-8 in the scripts.
 */
#include "platform/data_exchange.h"

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The second GroupStart, on 1021, cuts the radio buttons into a group of three and a group of two,
// each counted from 0. The check box starts a group too, which keeps it out of the second one.
const DialogTemplate FormTemplate = {
    .id = 9100,
    .width = 240,
    .height = 150,
    .caption = "Form",
    .controls = {
        Edit(1001, {10, 10, 60, 12}),
        Edit(1002, {10, 26, 60, 12}),
        Edit(1003, {10, 42, 60, 12}),
        Edit(1016, {10, 58, 30, 12}),
        MultiLineEdit(1010, {80, 10, 150, 60}),
        RadioButton(1017, "Wariant1", {10, 76, 50, 10}, ControlStyle::GroupStart),
        RadioButton(1018, "Wariant2", {10, 88, 50, 10}),
        RadioButton(1019, "Wariant3", {10, 100, 50, 10}),
        RadioButton(1021, "Lewy", {80, 76, 50, 10}, ControlStyle::GroupStart),
        RadioButton(1022, "Prawy", {80, 88, 50, 10}),
        CheckBox(1020, "Wariant 1", {80, 100, 50, 15}, ControlStyle::GroupStart),
        DefaultPushButton(IdOk, "Powrót", {180, 120, 50, 14}),
    }};

// A form like an exercise's: three numbers, a variant checked against 1..4, a report text, two radio
// groups and a check box.
class FormDialog : public Dialog {
public:
    FormDialog() : Dialog(FormTemplate) {}

    double x = 0.0, y = 0.0, z = 0.0;
    int variant = 1;
    std::string report;  // Windows-1250
    int arrangement = 0;
    int side = 0;
    int tick = 0;

protected:
    // The order of these calls is what the tests of refused input rely on. A field refused at one
    // call leaves the members of the later calls untouched, so a bad variant also keeps the report
    // from being read.
    void DoDataExchange(DataExchange& exchange) override
    {
        exchange.Double(1001, x);
        exchange.Double(1002, y);
        exchange.Double(1003, z);
        exchange.Int(1016, variant, 1, 4);
        exchange.Text(1010, report);
        exchange.Radio(1017, arrangement);
        exchange.Radio(1021, side);
        exchange.Check(1020, tick);
    }
};

// The cast to the common base class serves radio buttons and check boxes alike. The id must be
// that of a button on the open dialog, as the result is used unchecked.
bool IsChecked(const ModalRun& run, int id)
{
    return qobject_cast<QAbstractButton*>(QtControl(run.GetDialog(), id))->isChecked();
}

// GoogleTest builds a new fixture for each test, so the form starts from its default values every
// time, but it lasts through several calls of Show within one test.
class DataExchangeTest : public testing::Test {
protected:
    // Shows the form with `script` driving it; returns the result of the modal run.
    int Show(const std::function<void(ModalRun&)>& script)
    {
        // The script has to stay in scope while DoModal runs, since DoModal is not handed it
        // directly. It goes out of scope on return, leaving the next call of Show free to set its
        // own.
        ModalScript modal(script);
        return form.DoModal();
    }

    FormDialog form;
    std::vector<std::string> messages;
    // The handler writes into `messages`, so it is declared after that vector: members are
    // destroyed in reverse order, and the handler goes first.
    MessageBoxScript messageBoxes{[this](std::string_view text) { messages.emplace_back(text); }};
};

TEST_F(DataExchangeTest, OpeningWritesEveryMemberIntoItsControl)
{
    form.x = 400.0;
    form.y = 0.1;
    // A third has no exact decimal form, so the field shows it cut to fifteen significant digits.
    form.z = 1.0 / 3.0;
    form.variant = 3;
    // The literal is split because a hexadecimal escape takes in as many digits as follow, and the
    // "c" of "ci" would be read as part of it. Byte 9E is "ž" in Windows-1250.
    form.report = "Linia\r\nwysoko\x9E" "ci = 1.8 [m]\r\n";
    form.arrangement = 1;
    form.side = 0;
    form.tick = 1;
    Show([](ModalRun& run) {
        EXPECT_EQ(run.Text(1001), "400");
        EXPECT_EQ(run.Text(1002), "0.1");
        EXPECT_EQ(run.Text(1003), "0.333333333333333");
        EXPECT_EQ(run.Text(1016), "3");
        EXPECT_EQ(run.Text(1010), "Linia\r\nwysokožci = 1.8 [m]\r\n");
        EXPECT_FALSE(IsChecked(run, 1017));
        EXPECT_TRUE(IsChecked(run, 1018));
        EXPECT_TRUE(IsChecked(run, 1021)) << "each radio group has a checked button of its own";
        EXPECT_TRUE(IsChecked(run, 1020));
    });
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DataExchangeTest, OkReadsEveryControlIntoItsMember)
{
    const int result = Show([](ModalRun& run) {
        // Spaces around a number are accepted, and so is an exponent: "15e-1" gives 1.5.
        run.Type(1001, " 1.5 ");
        run.Type(1002, "15e-1");
        run.Type(1003, "-2");
        run.Type(1016, "4");
        run.Type(1010, "Raport: łóżko\r\ndruga linia");
        run.Click(1019);
        run.Click(1022);
        run.Click(1020);
        run.PressEnter();
    });
    EXPECT_EQ(result, IdOk);
    EXPECT_EQ(form.x, 1.5);
    EXPECT_EQ(form.y, 1.5);
    EXPECT_EQ(form.z, -2.0);
    EXPECT_EQ(form.variant, 4);
    // The bytes B3, F3 and BF are "ł", "ó" and "ż" in Windows-1250. No split is needed here, as
    // "k" is not a hexadecimal digit.
    EXPECT_EQ(form.report, "Raport: \xB3\xF3\xBFko\r\ndruga linia");
    // Button 1019 is the third of its group, hence index 2, and 1022 is the second of its own,
    // hence 1.
    EXPECT_EQ(form.arrangement, 2);
    EXPECT_EQ(form.side, 1);
    EXPECT_EQ(form.tick, 1);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DataExchangeTest, ReadingStopsAtTheFirstRefusedFieldWhichGetsFocusAndSelection)
{
    form.x = 1.0;
    form.y = 2.0;
    form.z = 3.0;
    form.variant = 2;
    // The checks stand inside the script because they concern the dialog while it is still open
    // after a refused OK. The decimal comma is what makes "1,5" no number.
    Show([&](ModalRun& run) {
        run.Type(1001, "5");
        run.Type(1002, "1,5");
        run.Type(1003, "7");
        run.Type(1016, "x");
        run.Click(IdOk);

        EXPECT_THAT(messages, ElementsAre("Please enter a number."));
        EXPECT_FALSE(run.Ended()) << "OK with a refused field keeps the dialog open";
        EXPECT_EQ(form.x, 5.0) << "the fields before the refused one are stored";
        EXPECT_EQ(form.y, 2.0);
        EXPECT_EQ(form.z, 3.0) << "the fields after it are not read";
        EXPECT_EQ(form.variant, 2);
        EXPECT_EQ(run.FocusId(), 1002);
        EXPECT_EQ(run.SelectedText(1002), "1,5");

        // The second OK starts again from the first field, so the 7 typed earlier is stored now.
        // Reading then stops at "x", which is no integer and leaves the variant at 2.
        run.Type(1002, "2.5");
        run.Click(IdOk);
        EXPECT_THAT(messages, ElementsAre("Please enter a number.", "Please enter an integer."));
        EXPECT_EQ(form.y, 2.5);
        EXPECT_EQ(form.z, 7.0);
        EXPECT_EQ(form.variant, 2);
        EXPECT_EQ(run.FocusId(), 1016);
        EXPECT_EQ(run.SelectedText(1016), "x");
        run.PressEscape();
    });
}

// Unlike text that is no integer, a number outside 1 to 4 reaches the member before the range is
// checked. Escape does not undo this, so the variant is still 7 after the dialog closes.
TEST_F(DataExchangeTest, VariantOutOfRangeIsStoredAndRefusedWithTheRangeMessage)
{
    form.report = "stary raport";
    Show([&](ModalRun& run) {
        run.Type(1016, "7");
        run.Type(1010, "nowy raport");
        run.PressEnter();
        EXPECT_FALSE(run.Ended());
        EXPECT_EQ(run.FocusId(), 1016);
        EXPECT_EQ(run.SelectedText(1016), "7");
        run.PressEscape();
    });
    EXPECT_THAT(messages, ElementsAre("Please enter an integer between 1 and 4."));
    EXPECT_EQ(form.variant, 7);
    EXPECT_EQ(form.report, "stary raport") << "reading stopped at the variant";
}

TEST_F(DataExchangeTest, StoredNumbersComeBackInTheirShortestForm)
{
    Show([](ModalRun& run) {
        run.Type(1001, "400.0");
        run.Type(1002, "0001.2500");
        run.Type(1003, "1e3");
        run.PressEnter();
    });
    // The second opening gets its texts from the members, so the zeros and the exponent typed
    // before are gone.
    Show([](ModalRun& run) {
        EXPECT_EQ(run.Text(1001), "400");
        EXPECT_EQ(run.Text(1002), "1.25");
        EXPECT_EQ(run.Text(1003), "1000");
        run.PressEscape();
    });
}

TEST_F(DataExchangeTest, CancelLeavesTheMembersAsTheyWere)
{
    form.x = 8.0;
    const int result = Show([](ModalRun& run) {
        run.Type(1001, "9");
        run.PressEscape();
    });
    EXPECT_EQ(result, IdCancel);
    EXPECT_EQ(form.x, 8.0);
    Show([](ModalRun& run) {
        EXPECT_EQ(run.Text(1001), "8") << "text typed but never read is lost";
        run.PressEscape();
    });
}

TEST_F(DataExchangeTest, AnIndexOutsideTheGroupChecksNoButtonAndReadsBackAsMinusOne)
{
    form.arrangement = 1;
    Show([&](ModalRun& run) {
        EXPECT_TRUE(IsChecked(run, 1018));
        EXPECT_TRUE(IsChecked(run, 1021));
        // Index 5 lies beyond the group's two buttons. Writing it out unchecks the button that was
        // checked, and reading a group with no checked button gives -1. The other group keeps its
        // index 1 through both steps.
        form.side = 5;
        run.GetDialog().UpdateData(false);
        EXPECT_FALSE(IsChecked(run, 1021));
        EXPECT_FALSE(IsChecked(run, 1022));
        run.PressEnter();
    });
    EXPECT_EQ(form.arrangement, 1);
    EXPECT_EQ(form.side, -1);
}

}  // namespace
}  // namespace platform
