/*
 * Opens dialogs on Qt and compares the real widgets with what the template asks for: places, font,
 * frame, stacking, painting, clicks and first focus. A script passed to Show runs inside DoModal,
 * and the widgets can be looked at only there, because they are destroyed when the dialog closes.
 * Handlers leave their traces in the dialog object's members, which the tests read afterwards.
 * Most expected positions come from dialog units, taken 1.5 times across and 1.625 times down and
 * then rounded.
 */
#include "platform/dialog.h"

#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data_exchange.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "platform/window.h"

namespace platform {
namespace {

using testing::ElementsAre;

QRect Rect(PixelRect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// The width is rounded by itself, not worked out from the rounded edges. For {3, 4, 5, 12} the
// left edge 4.5 becomes 5 and the width 7.5 becomes 8, although the right edge, 8 units, lies at
// 12 and would leave a width of 7.
TEST(DialogUnitsToPixels, ConvertsEachNumberOnItsOwnWithHalvesRoundedUp)
{
    EXPECT_EQ(DialogUnitsToPixels({0, 0, 0, 0}), (PixelRect{0, 0, 0, 0}));
    EXPECT_EQ(DialogUnitsToPixels({1, 1, 1, 1}), (PixelRect{2, 2, 2, 2}));     // 1.5, 1.625
    EXPECT_EQ(DialogUnitsToPixels({3, 4, 5, 12}), (PixelRect{5, 7, 8, 20}));    // 4.5, 6.5, 7.5, 19.5
    EXPECT_EQ(DialogUnitsToPixels({2, 3, 7, 9}), (PixelRect{3, 5, 11, 15}));    // 3, 4.875, 10.5, 14.625
    // The unrounded values are 28.5, 29.25, 495 and 357.5.
    EXPECT_EQ(DialogUnitsToPixels({19, 18, 330, 220}), (PixelRect{29, 29, 495, 358}));
}

// A chart dialog's layout, with a few controls added to try the rest of the template.
const DialogTemplate ChartTemplate = {
    .id = 9300,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 1 - WYKRESY",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(1004, {19, 18, 330, 220}),
        PushButton(1000, "Drukuj", {359, 122, 50, 14}),
        CheckBox(1007, "Wariant 1", {359, 180, 50, 15}),
        CheckBox(1008, "Wariant 2", {359, 207, 50, 15}, ControlStyle::Centred),
        Edit(1012, {1, 5, 49, 13}),
        PushButton(1003, "Button3", {269, 142, 50, 14}, ControlStyle::Hidden | ControlStyle::Disabled),
        {.kind = ControlKind::Picture, .id = 1101, .rect = {0, 0, 20, 20}, .picture = 9001},
        {.kind = ControlKind::Picture, .id = 1102, .rect = {20, 0, 20, 20}, .picture = 9999},  // not there
    }};

class ChartDialog : public Dialog {
public:
    // OnPaint registers the handler and returns the window that stands for the frame's client
    // area. The handler writes to `paintedSizes`, which is constructed after `chart`; that is in
    // order because it runs when the frame is painted, not during construction.
    ChartDialog()
        : Dialog(ChartTemplate),
          chart(OnPaint(1004, [this](Device&, int width, int height) { paintedSizes.push_back({width, height}); }))
    {
        OnCommand(1007, [this] { BoxClicked(0); });
        OnCommand(1008, [this] { BoxClicked(1); });
        OnCommand(1003, [this] { ++hiddenButtonClicks; });
    }

    int flags[2] = {0, 0};
    std::vector<int> seenByHandler;  // the box's flag as its handler read it
    int hiddenButtonClicks = 0;
    Window& chart;  // the frame's client area, drawn by the dialog
    std::vector<QSize> paintedSizes;

protected:
    void DoDataExchange(DataExchange& exchange) override
    {
        exchange.Check(1007, flags[0]);
        exchange.Check(1008, flags[1]);
    }

private:
    // The members must be read from the controls first, or the handler would note the flag as it
    // was before the click. UpdateData reads both boxes, not just the clicked one.
    void BoxClicked(int box)
    {
        UpdateData(true);
        seenByHandler.push_back(flags[box]);
        InvalidateDlgItem(1004);
    }
};

// Shows `dialog` with `script` driving it.
int Show(Dialog& dialog, std::function<void(ModalRun&)> script)
{
    // A named object keeps the script in force until DoModal returns; a temporary would be gone
    // before the dialog opened.
    ModalScript modal(std::move(script));
    return dialog.DoModal();
}

TEST(Dialog, ControlsStandWhereTheirDialogUnitsSayInTheDialogFont)
{
    ChartDialog dialog;
    Show(dialog, [](ModalRun& run) {
        const Dialog& dialog = run.GetDialog();
        // 426 units across give 639 pixels, and 258 down give 419.25, rounded to 419. This is the
        // client area; the title bar is not counted in a widget's size.
        EXPECT_EQ(QtWindow(dialog)->size(), QSize(639, 419));
        EXPECT_EQ(QtWindow(dialog)->windowTitle(), QStringLiteral("ZADANIE 1 - WYKRESY"));
        const auto* frame = qobject_cast<QFrame*>(QtControl(dialog, 1004));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry(), QRect(29, 29, 495, 358));
        // The frame's border takes three pixels on each side, so 495 × 358 leaves 489 × 352.
        EXPECT_EQ(frame->contentsRect(), QRect(3, 3, 489, 352)) << "the client area the chart draws in";
        // The unrounded values are 1.5, 8.125, 73.5 and 21.125.
        EXPECT_EQ(QtControl(dialog, 1012)->geometry(), QRect(2, 8, 74, 21));

        // QFontInfo tells which font is really used after matching, whereas QFont would just
        // repeat what was asked for. A missing font therefore shows up here.
        const QFontInfo font(QtControl(dialog, 1012)->font());
        EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(font.pixelSize(), 11);
    });
}

TEST(Dialog, APictureTakesItsOwnSizeAndAMissingOneDrawsNothing)
{
    ChartDialog dialog;
    Show(dialog, [](ModalRun& run) {
        QWidget* picture = QtControl(run.GetDialog(), 1101);
        // The template's 20 × 20 units would be 30 × 33 pixels, but the picture's own 40 × 30
        // pixels win.
        EXPECT_EQ(picture->geometry(), QRect(0, 0, 40, 30));
        EXPECT_EQ(picture->grab().toImage().pixelColor(20, 15), QColor(Qt::red));

        QWidget* missing = QtControl(run.GetDialog(), 1102);
        // With no picture to take a size from, the control keeps the template's rectangle. The
        // pixel checked below lies well inside it.
        EXPECT_EQ(missing->geometry(), Rect(DialogUnitsToPixels({20, 0, 20, 20})));
        EXPECT_NE(missing->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
    });
}

// A window without a title bar draws the raised edge of a modal dialog frame, three pixels wide, around
// the template's client area; the controls keep their places in the client area and end at its edge.
TEST(Dialog, WithoutATitleBarItDrawsAModalFrameAroundItsClientArea)
{
    const DialogTemplate popupTemplate = {.id = 9303, .width = 100, .height = 40, .frame = DialogFrame::Popup,
                                          .controls = {PushButton(1000, "OK", {0, 0, 40, 14}),
                                                       Picture(9001, {90, 30, 0, 0})}};
    Dialog dialog(popupTemplate);
    Show(dialog, [](ModalRun& run) {
        QDialog& window = *QtWindow(run.GetDialog());
        // The client area is 150 × 65 pixels, so the frame makes the window 156 × 71.
        const PixelRect client = DialogUnitsToPixels({.width = 100, .height = 40});
        EXPECT_EQ(window.size(), QSize(client.width + 6, client.height + 6));
        EXPECT_EQ(window.contentsRect(), QRect(3, 3, client.width, client.height));
        EXPECT_EQ(QtControl(run.GetDialog(), 1000)->geometry(), Rect(DialogUnitsToPixels({0, 0, 40, 14})).translated(3, 3));
        QRect picture;
        // The script holds no id for the picture, so it is found as the direct child that is not
        // the button.
        for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != QtControl(run.GetDialog(), 1000))
                picture = control->geometry();
        EXPECT_EQ(picture.topLeft(), Rect(DialogUnitsToPixels({90, 30, 0, 0})).topLeft() + QPoint(3, 3));
        // The picture starts at 135, 49 in the client area and would reach 175, 79 at its full 40
        // × 30 pixels. It is cut to the 15 × 16 pixels that fit into 150 × 65.
        EXPECT_EQ(picture.bottomRight(), window.contentsRect().bottomRight()) << "cut off at the client area's edge";

        // The frame is checked ring by ring. The outermost is Midlight at the top left and Shadow
        // at the bottom right, the next is Light and Dark, and the third has the plain window
        // colour. The top right and bottom left corners of the outer ring belong to the dark side,
        // so Midlight ends one pixel short of the right edge.
        const QImage image = window.grab().toImage();
        const QPalette& palette = window.palette();
        const int right = window.width() - 1;
        const int bottom = window.height() - 1;
        // Palette colours are turned into the packed form that QImage::pixel returns, so the two
        // compare directly.
        const auto colour = [&palette](QPalette::ColorRole role) { return palette.color(role).rgb(); };
        EXPECT_EQ(image.pixel(0, 0), colour(QPalette::Midlight));
        EXPECT_EQ(image.pixel(right - 1, 0), colour(QPalette::Midlight));
        EXPECT_EQ(image.pixel(right, 0), colour(QPalette::Shadow));
        EXPECT_EQ(image.pixel(right, bottom), colour(QPalette::Shadow));
        EXPECT_EQ(image.pixel(0, bottom), colour(QPalette::Shadow));
        EXPECT_EQ(image.pixel(1, 1), colour(QPalette::Light));
        EXPECT_EQ(image.pixel(right - 1, bottom - 1), colour(QPalette::Dark));
        EXPECT_EQ(image.pixel(2, 20), colour(QPalette::Window));
    });
}

TEST(Dialog, AnIconIsItsPictureScaledToTheSystemIconSize)
{
    const DialogTemplate iconTemplate = {
        .id = 9302, .width = 100, .height = 50, .caption = "Icon", .controls = {Icon(9001, {11, 17, 20, 20})}};
    Dialog dialog(iconTemplate);
    Show(dialog, [](ModalRun& run) {
        // The icon is looked up as the window's single child, which the size check makes certain
        // before the list is used.
        const QList<QWidget*> controls = QtWindow(run.GetDialog())->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(controls.size(), 1);
        QWidget* icon = controls.front();
        // The position comes from the units, 16.5 and 27.625 rounded to 17 and 28. The size does
        // not: 20 × 20 units would be 30 × 33 pixels.
        EXPECT_EQ(icon->geometry(), QRect(17, 28, 32, 32)) << "40 × 30 pixels drawn at 32 × 32";
        const QImage image = icon->grab().toImage();
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
        // This pixel shows that the picture is stretched, not just cropped. Drawn unscaled, its 30
        // rows would end at row 29 and leave row 30 without red.
        EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::red));
    });
}

TEST(Dialog, WhereControlsOverlapTheEarlierOneIsOnTop)
{
    ChartDialog dialog;
    Show(dialog, [](ModalRun& run) {
        const Dialog& dialog = run.GetDialog();
        // Qt keeps sibling widgets in stacking order with the topmost last, so a higher index
        // means drawn later and on top. The template's order is the reverse of this.
        const QList<QWidget*> stacking = QtWindow(dialog)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_GT(stacking.indexOf(QtControl(dialog, 1012)), stacking.indexOf(QtControl(dialog, 1101)))
            << "the edit is drawn over the picture that follows it in the template";
        // These two controls do not overlap, but the order holds for them as well.
        EXPECT_GT(stacking.indexOf(QtControl(dialog, IdOk)), stacking.indexOf(QtControl(dialog, 1004)));
    });
}

TEST(Dialog, HiddenAndDisabledControlsIgnoreClicks)
{
    ChartDialog dialog;
    Show(dialog, [](ModalRun& run) {
        QWidget* button = QtControl(run.GetDialog(), 1003);
        // isHidden tells that the control itself was hidden. isVisible would also be false for a
        // control whose window is not on screen.
        EXPECT_TRUE(button->isHidden());
        EXPECT_FALSE(button->isEnabled());
        // A handler is registered for this button, so the counter would rise if the click got
        // through.
        run.Click(1003);
    });
    EXPECT_EQ(dialog.hiddenButtonClicks, 0);
}

// Clicks at `x` pixels from the left edge of control `id`, half-way down.
void ClickAt(const ModalRun& run, int id, int x)
{
    // The mouse events are sent by hand because ModalRun's click takes no position, and here the
    // position is the point of the test.
    QWidget* control = QtControl(run.GetDialog(), id);
    const QPointF point(x, control->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, point, control->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    // The last button argument is the state after the event, so it names the left button for the
    // press and no button for the release. Qt's sendEvent returns after the event is handled, so
    // the handler has run by the time this function ends.
    QMouseEvent release(QEvent::MouseButtonRelease, point, control->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

TEST(Dialog, ACheckBoxHandlerSeesTheBoxAlreadyToggled)
{
    ChartDialog dialog;
    // Both boxes start checked. The two clicks on the first turn it to 0 and back to 1, and the
    // click on the second turns it to 0, which gives the sequence 0, 1, 0.
    dialog.flags[0] = dialog.flags[1] = 1;
    Show(dialog, [](ModalRun& run) {
        run.Click(1007);
        run.Click(1007);
        const int width = QtControl(run.GetDialog(), 1008)->width();
        // The box is 75 pixels wide, so the click lands at 73.
        ClickAt(run, 1008, width - 2);  // the whole box takes the click, far right of its text too
        run.PressEnter();
    });
    EXPECT_THAT(dialog.seenByHandler, ElementsAre(0, 1, 0));
    EXPECT_EQ(dialog.flags[0], 1);
    EXPECT_EQ(dialog.flags[1], 0);
}

TEST(Dialog, AControlTheDialogDrawsPaintsOverItsClientAreaWhileTheWindowLives)
{
    ChartDialog dialog;
    // Two openings show that the paint handler and the `chart` reference belong to the dialog
    // object and outlast its window, while the drawing surface is made anew each time.
    for (int opening = 1; opening <= 2; ++opening) {
        // A QPointer turns null when its object is destroyed, so it can be tested after the dialog
        // closes, when a plain pointer would dangle.
        QPointer<DrawingSurface> surface;
        // The sizes of the first opening must not count towards the second.
        dialog.paintedSizes.clear();
        Show(dialog, [&](ModalRun& run) {
            surface = QtControl(run.GetDialog(), 1004)->findChild<DrawingSurface*>();
            ASSERT_TRUE(surface);
            // The place is relative to the frame, whose border is three pixels wide.
            EXPECT_EQ(surface->geometry(), QRect(3, 3, 489, 352));
            // The surface is a child of the frame and has no entry of its own in the template, so
            // it is traced back to the frame's id.
            EXPECT_EQ(QtControlId(run.GetDialog(), surface), 1004);
            EXPECT_EQ(dialog.chart.ClientWidth(), 489);
            EXPECT_EQ(dialog.chart.ClientHeight(), 352);
            // Grabbing draws the surface at once, which calls the paint handler without waiting
            // for the event loop. One entry in `paintedSizes` is expected from it.
            surface->grab();
        });
        EXPECT_FALSE(surface) << "destroyed with the window";
        EXPECT_EQ(dialog.paintedSizes, std::vector<QSize>{QSize(489, 352)});
        EXPECT_EQ(dialog.chart.ClientWidth(), 0) << "no area while the dialog is closed";
        EXPECT_EQ(dialog.chart.ClientHeight(), 0);
        dialog.chart.Invalidate();  // does nothing, and is safe
    }
}

TEST(Dialog, HasAWindowOnlyWhileOnScreen)
{
    ChartDialog dialog;
    EXPECT_EQ(QtWindow(dialog), nullptr);
    EXPECT_FALSE(dialog.UpdateData(false));
    EXPECT_EQ(QtControl(dialog, IdOk), nullptr);
    int nestedResult = 0;
    const int result = Show(dialog, [&](ModalRun& run) {
        EXPECT_NE(QtWindow(run.GetDialog()), nullptr);
        // The call goes to the dialog whose script is running. It must return at once and leave
        // the outer run unharmed, so that Enter can still end that one with IdOk.
        nestedResult = run.GetDialog().DoModal();
        run.PressEnter();
    });
    EXPECT_EQ(nestedResult, -1) << "a dialog on screen cannot be shown a second time";
    EXPECT_EQ(result, IdOk);
    EXPECT_EQ(QtWindow(dialog), nullptr);
}

// Four controls that must not get the focus stand before 1002: a text, a group box, a disabled
// edit and a hidden button. Moving 1002 ahead of them would empty the test of meaning.
const DialogTemplate FocusTemplate = {
    .id = 9301,
    .width = 200,
    .height = 100,
    .caption = "Focus",
    .controls = {
        Text("Dla słupa serii M52 (jak na rysunku) wprowadź dane:", {10, 5, 180, 8}),
        GroupBox("Faza A", {5, 15, 100, 50}),
        Edit(1001, {10, 30, 40, 12}, ControlStyle::Disabled),
        PushButton(1015, "Wybierz", {10, 45, 40, 14}, ControlStyle::Hidden),
        Edit(1002, {60, 30, 40, 12}),
        DefaultPushButton(IdOk, "Powrót", {140, 80, 50, 14}),
    }};

class FocusDialog : public Dialog {
public:
    FocusDialog() : Dialog(FocusTemplate) {}
    // The value gives the field a text before the script starts; with an empty field, the
    // selection could not be told from none.
    double value = 12.5;

protected:
    void DoDataExchange(DataExchange& exchange) override { exchange.Double(1002, value); }
};

TEST(Dialog, TheFocusStartsOnTheFirstControlThatTakesTabWithItsTextSelected)
{
    FocusDialog dialog;
    Show(dialog, [](ModalRun& run) {
        EXPECT_EQ(run.FocusId(), 1002) << "statics, disabled and hidden controls are passed over";
        EXPECT_EQ(run.SelectedText(1002), "12.5");
    });
}

}  // namespace
}  // namespace platform
