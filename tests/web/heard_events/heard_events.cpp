// A page for the browser tests: a dialog that writes every edit, arrow key, pointer action, dropped file and
// chosen file it hears into its log, a line each, so that a test sees what the program was told.

#include <fstream>
#include <iterator>
#include <string>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "ui/Trasol.h"

namespace {

using platform::Arrow;
using platform::Control;
using platform::ControlKind;
using platform::ControlStyle;
using Pointer = platform::DialogWindow::Pointer;

// The enum is unscoped, so its values convert to integers by themselves. The template and the
// handlers name a control by the same value, so the two must stay in step.
enum Ids { Field = 1001, Drawing = 1002, Log = 1003, SetField = 1004, ToggleDrawing = 1005, Open = 1006, Message = 1007 };

const platform::DialogTemplate HeardEventsTemplate = {
    .id = 900,
    .width = 300,
    .height = 200,
    .caption = "Zdarzenia",
    .controls = {
        platform::Edit(Field, {10, 10, 80, 12}),
        Control{ControlKind::Frame, Drawing, {}, {10, 30, 120, 80}, ControlStyle::TabStop},
        platform::PushButton(SetField, "Wpisz", {140, 10, 60, 14}),
        platform::PushButton(ToggleDrawing, "Ukryj rysunek", {140, 30, 60, 14}),
        platform::PushButton(Open, "Otwórz…", {140, 50, 60, 14}),
        platform::PushButton(Message, "Komunikat", {140, 70, 60, 14}),
        platform::DefaultPushButton(platform::IdOk, "OK", {230, 10, 60, 14}),
        Control{ControlKind::Text, Log, {}, {10, 120, 280, 75}},
    }};

// Gives an empty string for a value outside the enumerators, so the log line would then lack the
// key's name.
std::string ArrowName(Arrow arrow)
{
    switch (arrow) {
    case Arrow::Left:
        return "Left";
    case Arrow::Right:
        return "Right";
    case Arrow::Up:
        return "Up";
    case Arrow::Down:
        return "Down";
    case Arrow::PageUp:
        return "PageUp";
    case Arrow::PageDown:
        return "PageDown";
    }
    return {};
}

std::string ActionName(Pointer::Action action)
{
    switch (action) {
    case Pointer::Action::Press:
        return "press";
    case Pointer::Action::Move:
        return "move";
    case Pointer::Action::Release:
        return "release";
    }
    return {};
}

// Reads the whole file in binary mode, so line endings reach the log unchanged. A file that can't
// be opened gives an empty string, just as an empty one does.
std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HeardEvents final : public platform::Dialog {
public:
    HeardEvents() : Dialog(HeardEventsTemplate)
    {
        OnChange(Field, [this] { Write("edited " + GetDlgItemText(Field)); });
        // Left with shift held in the field is logged as "field Left shift".
        OnArrow(Field, [this](Arrow arrow, bool shift) { Write("field " + ArrowName(arrow) + (shift ? " shift" : "")); });
        OnArrow(Drawing,
                [this](Arrow arrow, bool shift) { Write("drawing " + ArrowName(arrow) + (shift ? " shift" : "")); });
        OnPointer(Drawing, [this](const Pointer& pointer) {
            // A press at x 12, y 7 is logged as "press 12 7".
            Write(ActionName(pointer.action) + " " + std::to_string(pointer.x) + " " + std::to_string(pointer.y));
        });
        OnPaint(Drawing, [](platform::Device&, int, int) {});
        OnFileDrop([this](const std::filesystem::path& file) { Write("dropped " + file.string() + " " + Contents(file)); });
        OnCommand(SetField, [this] {
            // The text is set before "set" is logged, so an edit reported during this call would
            // be logged ahead of "set".
            SetDlgItemText(Field, "12.5");
            Write("set");
        });
        OnCommand(ToggleDrawing, [this] {
            ShowDlgItem(Drawing, !IsDlgItemShown(Drawing));
            // Asks the dialog again after the switch, so the log holds the state it reports and
            // not the one requested.
            Write(IsDlgItemShown(Drawing) ? "shown" : "hidden");
        });
        OnCommand(Open, [this] {
            const std::optional<std::filesystem::path> file = platform::AskOpenFileName("Linie", "*.trasol");
            // An empty optional means no file was picked, so it is tested before being
            // dereferenced.
            Write(file ? "opened " + file->string() + " " + Contents(*file) : "not opened");
        });
        OnCommand(Message, [] { platform::MessageBox("Komunikat"); });
    }

private:
    // Adds to the full history and replaces the control's text with it, so earlier lines stay
    // visible to a test.
    void Write(const std::string& line)
    {
        log_ += line + "\n";
        SetDlgItemText(Log, log_);
    }

    std::string log_;
};

}  // namespace

int main(int argc, char* argv[])
{
    // Built before the dialog and, as locals go in reverse order, destroyed after it.
    const platform::Application application(argc, argv, ApplicationIcon);
    HeardEvents dialog;
    dialog.DoModal();
    return 0;
}
