// The own line's editor under a real X server, driven as a person drives it: the pointer and the keys
// come from the X server's test extension (XTest), which moves the server's own pointer and presses its
// buttons and keys, so every event reaches the program the way a mouse's and a keyboard's do, through the
// window under the pointer and the widget the toolkit finds there. Run under xvfb-run.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "editor_drawing_pixels.h"
#include "line/calculation_range.h"
#include "line/cross_section_drawing.h"
#include "line/line_file.h"
#include "platform/dialog.h"
#include "platform/file_dialogs.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "scratch_folder.h"
#include "templates/dialog_templates.h"
#include "ui/line_editor_dialog.h"
#include "process_until.h"
#include "x_server_input.h"

namespace {

using namespace templates::line_editor;
using platform::ModalRun;
using testing_support::ProcessUntil;

const std::filesystem::path Examples = TRASOL_EXAMPLES;

// Lets the program take the events the X server sent it.
void Settle()
{
    for (int round = 0; round < 20; ++round)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The pointer moved to a screen point, once the program has seen it there.
void MoveTo(XServerInput& input, QPoint screen)
{
    input.MovePointer(screen.x(), screen.y());
    EXPECT_TRUE(ProcessUntil([&] { return QCursor::pos() == screen; })) << "the pointer reached the program";
}

QWidget* Widget(ModalRun& run, int id)
{
    return platform::QtControl(run.GetDialog(), id);
}

// Where on the screen the drawing shows Tor `circuit`'s phase position `phase`.
QPoint ScreenPointOf(ModalRun& run, const line::Line& line, int circuit, int phase)
{
    const auto* surface = Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>();
    const testing_support::EditorDrawingPixels pixels(line, line::CalculationStep(line), surface->width(),
                                                      surface->height());
    return surface->mapToGlobal(pixels.At(line.circuits[circuit].positions[phase]));
}

int PhaseX(int row, int phase)
{
    return CircuitCell(row, FirstPositionColumn + 2 * phase);
}

int PhaseY(int row, int phase)
{
    return CircuitCell(row, FirstPositionColumn + 2 * phase + 1);
}

const platform::DrawingSurface* Surface(ModalRun& run, int frame)
{
    return Widget(run, frame)->findChild<platform::DrawingSurface*>();
}

// What the X server shows on the whole screen now.
QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QRgb Pixel(platform::Colour colour)
{
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                static_cast<int>(colour >> 16 & 0xFF));
}

// The middle column of the pixels of `colour` on screen row `row` within 8 columns of `around`: the centre
// of a wire drawn there, which is 3 pixels in radius and has its phase letter 10 pixels away; −1 for none.
int ColumnOfColour(const QImage& screen, int row, int around, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int column = around - 8; column <= around + 8; ++column) {
        if (screen.pixel(column, row) != colour)
            continue;
        first = first < 0 ? column : first;
        last = column;
    }
    return first < 0 ? -1 : (first + last) / 2;
}

// The screen column of the chart's y axis, its blue vertical line, found across the middle of the chart;
// −1 for none.
int ChartAxisColumn(const QImage& screen, const QWidget* chart)
{
    const QPoint middle = chart->mapToGlobal(QPoint(0, chart->height() / 2));
    for (int column = middle.x(); column < middle.x() + chart->width(); ++column) {
        const auto blue = [&](int row) { return screen.pixel(column, row) == qRgb(0, 0, 255); };
        if (blue(middle.y()) && blue(middle.y() + 5) && blue(middle.y() + 10))
            return column;
    }
    return -1;
}

// The screen column where Tor `circuit`'s phase `phase` shows in the drawing, once the screen shows it
// on `expected`, or after ten seconds where it shows then.
int WireColumnOnScreen(ModalRun& run, const line::Line& line, int circuit, int phase, int expected)
{
    const line::Position& wire = line.circuits[circuit].positions[phase];
    const platform::DrawingSurface* drawing = Surface(run, DrawingFrame);
    const testing_support::EditorDrawingPixels pixels(line, line::CalculationStep(line), drawing->width(),
                                                      drawing->height());
    const int row = drawing->mapToGlobal(pixels.At(wire)).y();
    int column = -1;
    ProcessUntil([&] {
        column = ColumnOfColour(Screen(), row, expected, Pixel(line::CircuitColour(circuit)));
        return column == expected;
    });
    return column;
}

class RealPointer : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !input_.Usable())
            GTEST_SKIP() << "needs an X server with the XTest extension (run under xvfb-run)";
    }

    // Opens the exercise's example line (or `file`), shows the editor on the screen and runs `act` in it.
    // The question before a changed line is given up goes to `answerQuestion_`.
    void InEditor(const std::function<void(ModalRun&, const line::Line&)>& act,
                  const std::filesystem::path& file = Examples / "exercise1-variant1.trasol")
    {
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(file));
        const line::Line opened = editor.CurrentLine();
        bool ran = false;
        platform::ModalScript script([&](ModalRun& run) {
            if (run.TemplateId() == templates::save_question::TemplateId) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget(run, platform::IdOk)->window()));
                answerQuestion_(run);
                return;
            }
            QWidget* window = Widget(run, DrawingFrame)->window();
            window->move(40, 30);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ASSERT_TRUE(InPlace(*window)) << "the window reached its place";
            ran = true;
            act(run, opened);
            run.PressEscape();
        });
        editor.DoModal();
        EXPECT_TRUE(ran);
    }

    // A left click with the pointer at the middle of control `id`, once the program finds the control under
    // the pointer: a window just shown may still be moving into place.
    // The toolkit takes a window's move as done at once; the pointer may aim only once the X server has the
    // window there too.
    bool InPlace(const QWidget& window)
    {
        return ProcessUntil([&] {
            int x = 0, y = 0;
            input_.ScreenOrigin(window.winId(), x, y);
            return QPoint(x, y) == window.mapToGlobal(QPoint(0, 0));
        });
    }

    void ClickOn(ModalRun& run, int id)
    {
        const QWidget* control = Widget(run, id);
        EXPECT_TRUE(InPlace(*control->window())) << "the window of control " << id << " reached its place";
        EXPECT_TRUE(ProcessUntil([&] {
            input_.MovePointer(control->mapToGlobal(control->rect().center()).x(),
                               control->mapToGlobal(control->rect().center()).y());
            return QApplication::widgetAt(QCursor::pos()) == control;
        })) << "control " << id << " under the pointer";
        Click();
    }

    // The left button pressed and released where the pointer is.
    void Click()
    {
        input_.LeftButton(true);
        Settle();
        input_.LeftButton(false);
        Settle();
    }

    // The field clicked into, its text taken back key by key, and `text` typed.
    void Retype(ModalRun& run, int id, std::string_view text)
    {
        ClickOn(run, id);
        input_.Key(XServerInput::End);
        for (std::size_t key = run.Text(id).size(); key > 0; --key)
            input_.Key(XServerInput::BackSpace);
        input_.Type(text);
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(id) == text; })) << "typed " << text;
    }

    // The wire of Tor `circuit`, phase `phase` of `line`, pressed on, dragged `pixels` up and released.
    void DragUp(ModalRun& run, const line::Line& line, int circuit, int phase, int pixels)
    {
        const QPoint wire = ScreenPointOf(run, line, circuit, phase);
        MoveTo(input_, wire);
        input_.LeftButton(true);
        Settle();
        MoveTo(input_, wire - QPoint(0, pixels));
        input_.LeftButton(false);
        Settle();
    }

    XServerInput input_;
    std::function<void(ModalRun&)> answerQuestion_ = [this](ModalRun& question) {
        ClickOn(question, templates::save_question::DiscardButton);
    };
};

// Saves the editor's line through "Zapisz linię…" into `file`.
void SaveAs(ModalRun& run, const std::filesystem::path& file)
{
    platform::SaveFileScript answer([&] { return std::optional(file); });
    run.Click(SaveButton);
}

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The wire of Tor 1, phase A, at 20 m: pressed on, dragged 40 pixels up and released, it stands higher,
// the table shows where, and the line saved holds that height.
TEST_F(RealPointer, DraggingAWireMovesItAndTheSavedLineHoldsTheNewHeight)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path saved = folder / "linia.trasol";
    std::string shownY;
    InEditor([&](ModalRun& run, const line::Line& opened) {
        const QPoint wire = ScreenPointOf(run, opened, 0, 0);
        MoveTo(input_, wire);
        input_.LeftButton(true);
        Settle();
        for (int step = 1; step <= 4; ++step)
            MoveTo(input_, wire - QPoint(0, 10 * step));
        input_.LeftButton(false);
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(PhaseY(0, 0)) != "20"; })) << "the wire moved";
        shownY = run.Text(PhaseY(0, 0));
        EXPECT_GT(std::stod(shownY), 20.5) << "the wire rose";
        EXPECT_EQ(run.Text(CircuitCell(0, FirstPositionColumn)), "5") << "x stays";
        platform::SaveFileScript answer([&] { return std::optional(saved); });
        run.Click(SaveButton);
    });
    const auto read = line::ReadLineFile(saved);
    ASSERT_TRUE(std::holds_alternative<line::Line>(read));
    EXPECT_EQ(std::get<line::Line>(read).circuits[0].positions[0].y, std::stod(shownY));
}

// "Mapa pola", clicked, shows the field map in the drawing (the wires' surroundings coloured where the
// plain drawing is white); Tor 1's phase A, dragged 40 pixels up on the map, rises, and the saved line
// holds the height the table shows; a click clears the box and the plain drawing is back.
TEST_F(RealPointer, AWireDraggedOnTheFieldMapMovesAndTheSavedLineHoldsIt)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path saved = folder / "linia.trasol";
    std::string shownY;
    InEditor([&](ModalRun& run, const line::Line& opened) {
        auto* surface = Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>();
        const line::CrossSectionScale scale(opened, surface->width(), surface->height());
        const line::CrossSectionScale::Pixel below = scale.ToPixels({5.0, 10.0});  // under phase A
        const QPoint under(static_cast<int>(below.x), static_cast<int>(below.y));
        const QImage plain = surface->grab().toImage();
        ASSERT_EQ(plain.pixel(under), qRgb(255, 255, 255));
        ClickOn(run, MapCheckBox);
        EXPECT_TRUE(ProcessUntil([&] { return surface->grab().toImage().pixel(under) != qRgb(255, 255, 255); }))
            << "the map shown";
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(Widget(run, MapCheckBox))->isChecked());

        const QPoint wire = ScreenPointOf(run, opened, 0, 0);
        MoveTo(input_, wire);
        input_.LeftButton(true);
        Settle();
        for (int step = 1; step <= 4; ++step)
            MoveTo(input_, wire - QPoint(0, 10 * step));
        input_.LeftButton(false);
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(PhaseY(0, 0)) != "20"; })) << "the wire moved";
        shownY = run.Text(PhaseY(0, 0));
        EXPECT_GT(std::stod(shownY), 20.5) << "the wire rose";
        EXPECT_EQ(run.Text(CircuitCell(0, FirstPositionColumn)), "5") << "x stays";
        platform::SaveFileScript answer([&] { return std::optional(saved); });
        run.Click(SaveButton);

        ClickOn(run, MapCheckBox);
        EXPECT_TRUE(ProcessUntil([&] { return surface->grab().toImage().pixel(under) == qRgb(255, 255, 255); }))
            << "the plain drawing again";
    });
    const auto read = line::ReadLineFile(saved);
    ASSERT_TRUE(std::holds_alternative<line::Line>(read));
    EXPECT_EQ(std::get<line::Line>(read).circuits[0].positions[0].y, std::stod(shownY));
}

// A click on a wire selects it; the arrow keys, pressed on the keyboard, then move it by 0.1 m.
TEST_F(RealPointer, AClickedWireMovesByTheArrowKeys)
{
    InEditor([&](ModalRun& run, const line::Line& opened) {
        const QPoint wire = ScreenPointOf(run, opened, 0, 0);
        MoveTo(input_, wire);
        input_.LeftButton(true);
        Settle();
        input_.LeftButton(false);
        Settle();
        const auto pressed = [&](unsigned long key, int id, const char* shown) {
            input_.Key(key);
            EXPECT_TRUE(ProcessUntil([&] { return run.Text(id) == shown; }))
                << "shows " << run.Text(id) << ", not " << shown;
        };
        pressed(XServerInput::Up, PhaseY(0, 0), "20.1");
        pressed(XServerInput::Up, PhaseY(0, 0), "20.2");
        pressed(XServerInput::Right, CircuitCell(0, FirstPositionColumn), "5.1");
    });
}

// A value typed, a wire dragged, a wire moved by an arrow key and a circuit added with a click, then as
// many Ctrl+Z: the line is the opened one again, saved byte for byte as it was saved before the changes;
// Ctrl+Y and Ctrl+Shift+Z bring the changes back.
TEST_F(RealPointer, UndoTakesEveryKindOfChangeBackToTheOpenedLineByteForByte)
{
    const testing_support::ScratchFolder folder;
    InEditor([&](ModalRun& run, const line::Line& opened) {
        SaveAs(run, folder / "opened.trasol");
        Retype(run, CircuitCell(0, 1), "400");
        DragUp(run, opened, 0, 0, 30);
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(PhaseY(0, 0)) != "20"; })) << "the wire moved";
        const std::string dragged = run.Text(PhaseY(0, 0));
        input_.Key(XServerInput::Right);
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(CircuitCell(0, FirstPositionColumn)) == "5.1"; }));
        ClickOn(run, AddCircuitButton);
        EXPECT_TRUE(ProcessUntil([&] { return run.GetDialog().IsDlgItemShown(CircuitCell(2, 0)); }));

        const auto undone = [&](const char* what, const std::function<bool()>& shows) {
            input_.Chord({XServerInput::Control, XServerInput::LetterZ});
            EXPECT_TRUE(ProcessUntil(shows)) << what;
        };
        undone("the circuit added", [&] { return !run.GetDialog().IsDlgItemShown(CircuitCell(2, 0)); });
        undone("the arrow", [&] { return run.Text(CircuitCell(0, FirstPositionColumn)) == "5"; });
        undone("the drag", [&] { return run.Text(PhaseY(0, 0)) == "20"; });
        undone("the typed voltage, every key of it", [&] { return run.Text(CircuitCell(0, 1)) == "220"; });
        SaveAs(run, folder / "undone.trasol");

        input_.Chord({XServerInput::Control, XServerInput::LetterY});
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(CircuitCell(0, 1)) == "400"; })) << "Ctrl+Y";
        input_.Chord({XServerInput::Control, XServerInput::Shift, XServerInput::LetterZ});
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(PhaseY(0, 0)) == dragged; })) << "Ctrl+Shift+Z";
    });
    EXPECT_FALSE(Bytes(folder / "opened.trasol").empty());
    EXPECT_EQ(Bytes(folder / "undone.trasol"), Bytes(folder / "opened.trasol"));
}

// A changed line and Esc: the question comes; "Anuluj", clicked, keeps the editor open with the change,
// and "Zapisz" saves the line before the editor ends. An unchanged line ends without a question.
TEST_F(RealPointer, AChangedLineIsGivenUpOnlyAfterTheQuestion)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path saved = folder / "linia.trasol";
    int asked = 0;
    InEditor([&](ModalRun& run, const line::Line& opened) {
        DragUp(run, opened, 0, 0, 30);
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(PhaseY(0, 0)) != "20"; })) << "the wire moved";
        answerQuestion_ = [&](ModalRun& question) {
            ++asked;
            ClickOn(question, platform::IdCancel);
            // The X server may hand the release over after the click's settling: the question ends once it has.
            EXPECT_TRUE(ProcessUntil([&] { return question.Ended(); }));
        };
        input_.Key(XServerInput::Escape);
        EXPECT_TRUE(ProcessUntil([&] { return asked == 1; })) << "asked on Esc";
        Settle();
        EXPECT_FALSE(run.Ended()) << "Anuluj keeps the editor";

        answerQuestion_ = [&](ModalRun& question) {
            ++asked;
            ClickOn(question, platform::IdOk);
            EXPECT_TRUE(ProcessUntil([&] { return question.Ended(); }));
        };
        platform::SaveFileScript answer([&] { return std::optional(saved); });
        // The keys go to the editor once the X server has taken the question's window away.
        EXPECT_TRUE(ProcessUntil([&] { return input_.KeysGoTo(Widget(run, DrawingFrame)->window()->winId()); }));
        input_.Key(XServerInput::Escape);
        EXPECT_TRUE(ProcessUntil([&] { return run.Ended(); })) << "Zapisz, then the editor ends";
    });
    EXPECT_EQ(asked, 2);
    const auto read = line::ReadLineFile(saved);
    ASSERT_TRUE(std::holds_alternative<line::Line>(read));
    EXPECT_GT(std::get<line::Line>(read).circuits[0].positions[0].y, 20.0);

    answerQuestion_ = [&](ModalRun&) { ++asked; };
    InEditor([&](ModalRun& run, const line::Line&) {
        input_.Key(XServerInput::Escape);
        EXPECT_TRUE(ProcessUntil([&] { return run.Ended(); }));
    });
    EXPECT_EQ(asked, 2) << "no question for a line without changes";
}

// What a screen reader hears of the drawing: its name, with the selected wire and where it hangs.
std::string DrawingName(ModalRun& run)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(run, DrawingFrame));
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

// A click on Tor 1's phase A selects it; Page Down, pressed on the keyboard, steps on through every wire,
// Tor 2's and the earth wires', and Page Up back round to the last; a reader hears each selected wire,
// and the arrows move the one selected.
TEST_F(RealPointer, PageDownAndPageUpStepThroughEveryWireAndAReaderHearsTheSelectedOne)
{
    InEditor([&](ModalRun& run, const line::Line& opened) {
        ClickOn(run, TitleField);
        const QImage unfocused = Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>()->grab().toImage();
        MoveTo(input_, ScreenPointOf(run, opened, 0, 0));
        Click();
        EXPECT_TRUE(ProcessUntil([&] { return DrawingName(run) == "Przekrój linii: Tor 1, faza A, x = 5 m, y = 20 m"; }))
            << "hears " << DrawingName(run);
        EXPECT_TRUE(ProcessUntil([&] {
            return Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>()->grab().toImage() != unfocused;
        })) << "the drawing shows it has the focus";
        const auto stepped = [&](unsigned long key, const std::string& heard) {
            input_.Key(key);
            EXPECT_TRUE(ProcessUntil([&] { return DrawingName(run) == heard; })) << "hears " << DrawingName(run);
        };
        stepped(XServerInput::PageDown, "Przekrój linii: Tor 1, faza B, x = 3 m, y = 14 m");
        stepped(XServerInput::PageDown, "Przekrój linii: Tor 1, faza C, x = 8 m, y = 14 m");
        stepped(XServerInput::PageDown, "Przekrój linii: Tor 2, faza A, x = -5 m, y = 20 m");
        stepped(XServerInput::Up, "Przekrój linii: Tor 2, faza A, x = -5 m, y = 20.1 m");
        EXPECT_EQ(run.Text(PhaseY(1, 0)), "20.1");
        stepped(XServerInput::PageUp, "Przekrój linii: Tor 1, faza C, x = 8 m, y = 14 m");
        for (int step = 0; step < 3; ++step)
            input_.Key(XServerInput::PageUp);
        EXPECT_TRUE(ProcessUntil([&] { return DrawingName(run).starts_with("Przekrój linii: Przewód odgromowy 2"); }))
            << "from the first wire back round to the last: " << DrawingName(run);
    });
}

// The pointer shows what a press will do: an open hand over a wire, a closed one while it drags the wire,
// the arrow again over the sky, where a press takes hold of nothing.
TEST_F(RealPointer, ThePointerShowsAHandOverAWireAndHoldsItWhileDragging)
{
    InEditor([&](ModalRun& run, const line::Line& opened) {
        const auto* surface = Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>();
        const auto shows = [&](Qt::CursorShape shape, const char* what) {
            EXPECT_TRUE(ProcessUntil([&] { return surface->cursor().shape() == shape; }))
                << what << ": shows " << surface->cursor().shape();
        };
        // From the sky onto the wire: a pointer already resting where the wire appears moves not at all.
        MoveTo(input_, surface->mapToGlobal(QPoint(4, 4)));
        const QPoint wire = ScreenPointOf(run, opened, 0, 0);
        MoveTo(input_, wire);
        shows(Qt::OpenHandCursor, "over the wire");
        input_.LeftButton(true);
        shows(Qt::ClosedHandCursor, "the wire held");
        MoveTo(input_, wire - QPoint(0, 20));
        shows(Qt::ClosedHandCursor, "the wire dragged");
        input_.LeftButton(false);
        shows(Qt::OpenHandCursor, "the wire let go, under the pointer");
        MoveTo(input_, surface->mapToGlobal(QPoint(4, 4)));
        shows(Qt::ArrowCursor, "over the sky");
    });
}

// "Pomiary…" clicked with the pointer reads the measured points the file dialog names and draws them on the
// chart: crosses in the marks' colour in the pixel columns of their x (the chart from 51 steps left of the
// axis to 51 right, 10 pixels inside its area), none before. Ctrl+Z takes them away with the line's name of
// their file, Ctrl+Y brings both back.
TEST_F(RealPointer, MeasurementsClickedStandOnTheChartAtTheirX)
{
    const testing_support::ScratchFolder folder;
    std::ofstream(folder / "pomiary.csv") << "x;E\n-20;1,5\n0;2,5\n12,5;0,5\n";
    InEditor([&](ModalRun& run, const line::Line& opened) {
        auto* chart = Widget(run, ChartFrame)->findChild<platform::DrawingSurface*>();
        const QRgb mark = qRgb(0, 150, 255) & 0xFFFFFF;
        const auto markedColumns = [&] {
            const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
            std::set<int> columns;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == mark)
                        columns.insert(x);
            return columns;
        };
        EXPECT_TRUE(markedColumns().empty());
        platform::OpenFileScript open([&] { return std::optional(folder / "pomiary.csv"); });
        ClickOn(run, MeasurementsButton);
        const double step = *opened.step;
        const double xScale = (chart->width() - 20) / (102 * step);
        const int origin = 10 + static_cast<int>(51 * step * xScale);
        for (const double x : {-20.0, 0.0, 12.5}) {
            const int column = origin + static_cast<int>(std::trunc(x * xScale));
            EXPECT_TRUE(ProcessUntil([&] { return markedColumns().contains(column); })) << "x = " << x;
        }
        input_.Chord({XServerInput::Control, XServerInput::LetterZ});
        EXPECT_TRUE(ProcessUntil([&] { return markedColumns().empty(); })) << "undone";
        input_.Chord({XServerInput::Control, XServerInput::LetterY});
        EXPECT_TRUE(ProcessUntil([&] { return !markedColumns().empty(); })) << "redone";
    });
}

// The drawing above the chart shares its columns, so that a wire stands above its field. Read from the
// screen: the chart's y axis stands on the column the chart's rule gives x = 0 (the exercise's file fixes
// the step at 0.5 m, so the chart spans −25.5 … 25.5 m), and each phase wire, found in the drawing by its
// circuit's colour, stands on the column the same rule gives its x on the chart below.
TEST_F(RealPointer, EveryWireStandsOnTheChartsColumnOfItsX)
{
    InEditor([&](ModalRun& run, const line::Line& opened) {
        const platform::DrawingSurface* chart = Surface(run, ChartFrame);
        ASSERT_EQ(Surface(run, DrawingFrame)->width(), chart->width());
        const testing_support::EditorDrawingPixels onChart(opened, 0.5, chart->width(), chart->height());
        const auto chartColumn = [&](double x) { return chart->mapToGlobal(QPoint(onChart.Column(x), 0)).x(); };
        ProcessUntil([&] { return ChartAxisColumn(Screen(), chart) == chartColumn(0); });
        EXPECT_EQ(ChartAxisColumn(Screen(), chart), chartColumn(0)) << "the chart's y axis";
        for (int circuit = 0; circuit < 2; ++circuit) {
            for (int phase = 0; phase < 3; ++phase) {
                const double x = opened.circuits[circuit].positions[phase].x;
                EXPECT_EQ(WireColumnOnScreen(run, opened, circuit, phase, chartColumn(x)), chartColumn(x))
                    << "Tor " << circuit + 1 << ", phase " << phase << ", x = " << x;
            }
        }
        Screen().save(QStringLiteral("editor-shared-columns.png"));
    });
}

// A drag moves the wire by the metres the pointer moved at the drawing's scales: across the chart's
// (469 plot pixels over 51 m), down the drawing's own (the height less its margins over the earth wires'
// tops at 26.01 m), each on the 0.1 m grid.
TEST_F(RealPointer, ADragMovesTheWireByThePointersMetresAtTheSharedScale)
{
    struct Case {
        const char* what;
        int circuit;
        int phase;
        QPoint by;
    };
    const Case cases[] = {
        {"right and up", 0, 0, {37, -23}},
        {"left", 1, 2, {-60, 0}},
        {"down", 0, 1, {0, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InEditor([&](ModalRun& run, const line::Line& opened) {
            const platform::DrawingSurface* drawing = Surface(run, DrawingFrame);
            const testing_support::EditorDrawingPixels pixels(opened, 0.5, drawing->width(), drawing->height());
            const line::Position from = opened.circuits[c.circuit].positions[c.phase];
            const double x = from.x + std::round(c.by.x() / pixels.PixelsPerMetreAcross() * 10) / 10;
            const double y = from.y - std::round(c.by.y() / pixels.PixelsPerMetreDown() * 10) / 10;
            const QPoint wire = ScreenPointOf(run, opened, c.circuit, c.phase);
            MoveTo(input_, wire);
            input_.LeftButton(true);
            Settle();
            MoveTo(input_, wire + c.by / 2);
            MoveTo(input_, wire + c.by);
            input_.LeftButton(false);
            // The X server may hand the last moves over after a moment's settling: the wire is where the
            // drag ends once they have come.
            const auto at = [&](int column, double value) { return std::abs(std::stod(run.Text(column)) - value) < 1e-9; };
            ProcessUntil([&] { return at(PhaseX(c.circuit, c.phase), x) && at(PhaseY(c.circuit, c.phase), y); });
            EXPECT_NEAR(std::stod(run.Text(PhaseX(c.circuit, c.phase))), x, 1e-9);
            EXPECT_NEAR(std::stod(run.Text(PhaseY(c.circuit, c.phase))), y, 1e-9);
        });
    }
}

// While a wire is dragged the drawing and the chart keep the range of the press; after the release the
// range follows the line. A circuit at x = −5, 0 and 5 m, 20 m high, has its step at 1 m (−49 m reaches
// past 5 + 2 × 20.01 m); phase C dragged 150 pixels right (at 469 / 102 pixels a metre, 32.6 m) hangs at
// 37.6 m, which needs a step of 2 m (98 m ≥ 77.62 m), and stands on that range's column once released.
TEST_F(RealPointer, TheRangeFollowsADraggedWireAfterTheRelease)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder / "tor.trasol";
    std::ofstream(file) << "format = 1\ntitle = \"Jeden tor\"\n\n[[circuit]]\nname = \"Tor\"\nvoltage = 400\n"
                           "radius = 0.01\nA = [-5.0, 20.0]\nB = [0.0, 20.0]\nC = [5.0, 20.0]\n";
    InEditor(
        [&](ModalRun& run, const line::Line& opened) {
            const platform::DrawingSurface* chart = Surface(run, ChartFrame);
            const auto columnAt = [&](double step, double x) {
                const testing_support::EditorDrawingPixels pixels(opened, step, chart->width(), chart->height());
                return chart->mapToGlobal(QPoint(pixels.Column(x), 0)).x();
            };
            line::Line moved = opened;
            moved.circuits[0].positions[2].x = 37.6;
            const QPoint wire = ScreenPointOf(run, opened, 0, 2);
            MoveTo(input_, wire);
            input_.LeftButton(true);
            Settle();
            MoveTo(input_, wire + QPoint(75, 0));
            MoveTo(input_, wire + QPoint(150, 0));
            EXPECT_TRUE(ProcessUntil([&] { return run.Text(PhaseX(0, 2)) == "37.6"; })) << run.Text(PhaseX(0, 2));
            const CWykres& shown = static_cast<LineEditorDialog&>(run.GetDialog()).Chart();
            EXPECT_EQ(WireColumnOnScreen(run, opened, 0, 2, columnAt(1, 37.6)), columnAt(1, 37.6))
                << "on the range of the press while the button is down";
            EXPECT_EQ(shown.model().xMax, 51.0) << "the chart keeps the range of the press";
            input_.LeftButton(false);
            EXPECT_EQ(WireColumnOnScreen(run, moved, 0, 2, columnAt(2, 37.6)), columnAt(2, 37.6))
                << "on the range that covers it after the release";
            EXPECT_EQ(shown.model().xMax, 102.0) << "the chart's range follows";
            Screen().save(QStringLiteral("editor-range-followed.png"));
        },
        file);
}

}  // namespace
