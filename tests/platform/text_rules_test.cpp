// How a control's text reads and shows, whatever toolkit shows it: mnemonics and the line ends of
// multi-line fields.

#include <string>

#include <gtest/gtest.h>

#include "null_toolkit.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"
#include "platform/line_ends.h"
#include "platform/mnemonics.h"
#include "platform/modal_run.h"

namespace platform {
namespace {

// In "&&&Drukuj" the first two marks pair up into one shown "&", and the third marks the D and
// vanishes.
TEST(WithoutMnemonics, LeavesOutEachMarkAndShowsADoubledOneOnce)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"&Zapisz", "Zapisz"},
        {"Za&pisz", "Zapisz"},
        {"R&&D", "R&D"},
        {"&&&Drukuj", "&Drukuj"},
        {"Koniec&", "Koniec"},  // marks no letter
        {"&", ""},
        {"", ""},
        {"Powrót", "Powrót"},
        {"&Ściana", "Ściana"},  // the mark stands before a letter of two bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutMnemonics(c.text), c.shown) << c.text;
}

TEST(ShownText, AStaticTextShowsItsMarksAndEveryOtherControlLeavesThemOut)
{
    // A static text is passed through unchanged, so a doubled mark would stay doubled there; the
    // other kinds turn "&&" into "&" and drop a single one.
    EXPECT_EQ(ShownText(ControlKind::Text, "R&D &Co"), "R&D &Co");
    for (ControlKind kind : {ControlKind::PushButton, ControlKind::DefaultPushButton, ControlKind::RadioButton,
                             ControlKind::CheckBox, ControlKind::GroupBox})
        EXPECT_EQ(ShownText(kind, "R&&D &Co"), "R&D Co");
}

TEST(LineEnds, AFieldsLfIsTheDialogsCrLfAndALoneCrStays)
{
    // Each LF is turned by itself, so the empty line between b and c survives both ways.
    EXPECT_EQ(WithCrLf("a\nb\n\nc"), "a\r\nb\r\n\r\nc");
    EXPECT_EQ(WithLf("a\r\nb\r\n\r\nc"), "a\nb\n\nc");
    // Only a CR directly before an LF is dropped: of the two in "\r\r\n" the first stays, and so
    // does the one between a and b.
    EXPECT_EQ(WithLf("a\rb\r\r\n"), "a\rb\r\n");
    EXPECT_EQ(WithCrLf(""), "");
}

const DialogTemplate ReportTemplate = {
    .id = 9510,
    .width = 330,
    .height = 190,
    .caption = "WYNIKI",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {267, 24, 50, 14}),
        MultiLineEdit(1001, {19, 24, 237, 141}),
    }};

class ReportDialog : public Dialog {
public:
    ReportDialog() : Dialog(ReportTemplate) {}
    std::string report = "Linia 1\r\nLinia 2\r\n";

protected:
    // One call serves both directions: it fills the field from report when the dialog opens and
    // stores the field in report when OK ends it.
    void DoDataExchange(DataExchange& exchange) override { exchange.Text(1001, report); }
};

TEST(LineEnds, AMultiLineFieldHoldsLfAndTheDialogReadsAndWritesCrLf)
{
    NullToolkit toolkit;
    // The installation refers to the toolkit, so the toolkit is declared first and destroyed last.
    // Both stand before the dialog runs, so its window is the one in memory.
    const ToolkitInstallation installation(toolkit);
    ReportDialog dialog;
    std::string held;
    std::string read;
    const ModalScript script([&](ModalRun& run) {
        // This reads the window's own text, past the dialog's conversion, while run.Text below
        // gives the text as the dialog sees it. The same field thus yields LF here and CR LF
        // there.
        held = dialog.ScreenWindow()->Text(*dialog.ControlIndex(1001));
        read = run.Text(1001);
        // Typing replaces the whole text, so nothing of the old report is left in the result.
        run.Type(1001, "A\r\nB");
        // Enter reaches the default push button, whose id IdOk becomes the result of DoModal.
        run.PressEnter();
    });
    EXPECT_EQ(dialog.DoModal(), IdOk);
    EXPECT_EQ(held, "Linia 1\nLinia 2\n");
    EXPECT_EQ(read, "Linia 1\r\nLinia 2\r\n");
    EXPECT_EQ(dialog.report, "A\r\nB");
}

}  // namespace
}  // namespace platform
