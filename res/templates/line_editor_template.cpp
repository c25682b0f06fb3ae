// The own line's editor: on the left the line's title, height and step over a table of its circuits and a
// table of its earth wires, what is wrong with the line beside them, and the buttons; on the right the
// cross-section drawn to scale over the chart of its field.
//
// A table row is a label and one field per column, rows every 14 units; columns are as wide as their
// numbers need. Rows beyond the line's circuits and earth wires are hidden by the editor.

#include <array>

#include "templates/dialog_templates.h"

namespace templates {
namespace {

using namespace platform;
using namespace line_editor;

constexpr int Margin = 7;
constexpr int RowPitch = 14;
constexpr int FieldHeight = 12;
constexpr int TextDrop = 2;  // a text beside a field is set this much lower, so that their lines meet

struct Column {
    int x;
    int width;
    std::string_view heading;
};

constexpr int LabelX = Margin;  // a row's label
constexpr std::array<Column, CircuitColumnCount> CircuitColumns = {{
    {31, 56, "Nazwa"},
    {89, 28, "U [kV]"},
    {119, 30, "r [m]"},
    {151, 14, "n"},
    {167, 24, "a [m]"},
    {193, 30, "x [m]"},
    {225, 30, "y [m]"},
    {257, 30, "x [m]"},
    {289, 30, "y [m]"},
    {321, 30, "x [m]"},
    {353, 30, "y [m]"},
}};
constexpr int CircuitHeadingY = 34;
constexpr int CircuitRowsY = 44;
constexpr std::array<std::string_view, CircuitSlots> CircuitLabels = {"Tor 1", "Tor 2", "Tor 3", "Tor 4",
                                                                      "Tor 5", "Tor 6", "Tor 7", "Tor 8"};

constexpr std::array<Column, EarthWireColumnCount> EarthWireColumns = {{
    {31, 40, "x [m]"},
    {73, 40, "y [m]"},
    {115, 34, "r [m]"},
}};
constexpr int EarthWireTitleY = 180;
constexpr int EarthWireHeadingY = 190;
constexpr int EarthWireRowsY = 200;
constexpr std::array<std::string_view, EarthWireSlots> EarthWireLabels = {"1", "2", "3", "4"};

constexpr int RightX = 397;

void AddLineFields(std::vector<Control>& controls)
{
    controls.push_back(Text("Tytuł", {Margin, Margin + TextDrop, 22, 8}));
    controls.push_back(Edit(TitleField, {31, Margin, 140, FieldHeight}));
    controls.push_back(Text("Wysokość obliczeń", {179, Margin + TextDrop, 68, 8}));
    controls.push_back(Edit(HeightField, {249, Margin, 30, FieldHeight}));
    controls.push_back(Text("m", {281, Margin + TextDrop, 8, 8}));
    controls.push_back(Text("Krok", {299, Margin + TextDrop, 18, 8}));
    controls.push_back(Edit(StepField, {319, Margin, 30, FieldHeight}));
    controls.push_back(Text("m", {351, Margin + TextDrop, 8, 8}));
}

// A table's headings over its columns, then its rows: a label and a field per column.
template <std::size_t columns, std::size_t rows>
void AddTable(std::vector<Control>& controls, const std::array<Column, columns>& columnsOf, int headingY, int rowsY,
              const std::array<std::string_view, rows>& labels, int (*cell)(int, int), int (*label)(int))
{
    for (const Column& column : columnsOf)
        controls.push_back(Text(column.heading, {column.x, headingY, column.width, 8}, ControlStyle::Centred));
    for (std::size_t row = 0; row < rows; ++row) {
        const int r = static_cast<int>(row);
        const int y = rowsY + r * RowPitch;
        controls.push_back(Text(labels[row], {LabelX, y + TextDrop, 22, 8}));
        controls.back().id = label(r);
        for (std::size_t column = 0; column < columns; ++column) {
            const Column& c = columnsOf[column];
            controls.push_back(Edit(cell(r, static_cast<int>(column)), {c.x, y, c.width, FieldHeight}));
        }
    }
}

void AddCircuitTable(std::vector<Control>& controls)
{
    controls.push_back(Text("Tory", {Margin, 24, 30, 8}));
    for (int phase = 0; phase < 3; ++phase) {
        constexpr std::array<std::string_view, 3> names = {"Faza A", "Faza B", "Faza C"};
        const Column& x = CircuitColumns[FirstPositionColumn + 2 * phase];
        controls.push_back(Text(names[phase], {x.x, 24, 2 * x.width + 2, 8}, ControlStyle::Centred));
    }
    AddTable(controls, CircuitColumns, CircuitHeadingY, CircuitRowsY, CircuitLabels, CircuitCell, CircuitLabel);
    const int buttonsY = CircuitRowsY + CircuitSlots * RowPitch + 2;
    controls.push_back(PushButton(AddCircuitButton, "Dodaj tor", {31, buttonsY, 56, 14}));
    controls.push_back(PushButton(RemoveCircuitButton, "Usuń tor", {89, buttonsY, 56, 14}));
}

void AddEarthWireTable(std::vector<Control>& controls)
{
    controls.push_back(Text("Przewody odgromowe", {Margin, EarthWireTitleY, 100, 8}));
    AddTable(controls, EarthWireColumns, EarthWireHeadingY, EarthWireRowsY, EarthWireLabels, EarthWireCell,
             EarthWireLabel);
    controls.push_back(PushButton(AddEarthWireButton, "Dodaj przewód", {157, EarthWireRowsY, 62, 14}));
    controls.push_back(PushButton(RemoveEarthWireButton, "Usuń przewód", {157, EarthWireRowsY + 17, 62, 14}));
}

std::vector<Control> LineEditorControls()
{
    std::vector<Control> controls;
    AddLineFields(controls);
    AddCircuitTable(controls);
    AddEarthWireTable(controls);
    controls.push_back(Text("", {229, EarthWireTitleY, 154, 8}));
    controls.back().id = RowsShownText;
    controls.push_back(Text("", {Margin, 262, 376, 104}));
    controls.back().id = ProblemsText;
    controls.push_back(Frame(DrawingFrame, {RightX, Margin, 330, 156}, ControlStyle::TabStop));
    controls.push_back(Frame(ChartFrame, {RightX, 170, 330, 220}));
    controls.push_back(DefaultPushButton(ResultsButton, "Wyniki", {Margin, 376, 50, 14}));
    controls.push_back(PushButton(CompareButton, "Porównaj fazy", {60, 376, 60, 14}));
    controls.push_back(PushButton(OpenButton, "Otwórz…", {123, 376, 50, 14}));
    controls.push_back(PushButton(SaveButton, "Zapisz linię…", {176, 376, 60, 14}));
    controls.push_back(PushButton(IdCancel, "Powrót", {333, 376, 50, 14}));
    return controls;
}

}  // namespace

const DialogTemplate LineEditor = {
    .id = line_editor::TemplateId,
    .width = 734,
    .height = 397,
    .caption = "WŁASNA LINIA",
    .controls = LineEditorControls(),
};

}  // namespace templates
