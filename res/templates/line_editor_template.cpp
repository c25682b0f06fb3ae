// The own line's editor: on the left the line's title, height and step over a table of its circuits and a
// table of its earth wires, the largest fields and what is wrong with the line under them, and the
// buttons; on the right the cross-section drawn to scale (or the field map over it) over the chart of its
// field, |E| or |B|, and beside the chart each limit's clearances.
//
// A table row is a label and one field per column, rows every 14 units; columns are as wide as their
// numbers need. Each table has a few rows, which the editor scrolls through the line's circuits and earth
// wires, hiding those beyond them; the whole editor fits under a laptop's taskbar (1366 × 768).

#include <array>
#include <cstddef>
#include <span>
#include <vector>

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
constexpr int FirstColumnX = 31;
constexpr int ColumnGap = 2;

// A table's columns, one per key of the line file's description (x and y side by side for a position,
// in metres as every position is), each as wide as the key's field and 2 units from the one before.
template <class Owner>
std::vector<Column> ColumnsOf(std::span<const line::LineKey<Owner>> keys)
{
    std::vector<Column> columns;
    int x = FirstColumnX;
    for (const line::LineKey<Owner>& key : keys) {
        const int count = line::ColumnsOf(key);
        for (int c = 0; c < count; ++c) {
            columns.push_back({x, key.fieldWidth, count == 2 ? (c == 0 ? "x [m]" : "y [m]") : key.heading});
            x += key.fieldWidth + ColumnGap;
        }
    }
    return columns;
}

const std::vector<Column> CircuitColumns = ColumnsOf(std::span<const line::LineKey<line::Circuit>>(line::CircuitKeys));
constexpr int CircuitHeadingY = 34;
constexpr int CircuitRowsY = 44;
constexpr int CircuitButtonsY = CircuitRowsY + CircuitSlots * RowPitch + 2;
constexpr std::array<std::string_view, CircuitSlots> CircuitLabels = {"Tor 1", "Tor 2", "Tor 3",
                                                                      "Tor 4", "Tor 5", "Tor 6"};

const std::vector<Column> EarthWireColumns =
    ColumnsOf(std::span<const line::LineKey<line::EarthWire>>(line::EarthWireKeys));
constexpr int EarthWireTitleY = CircuitButtonsY + 22;
constexpr int EarthWireHeadingY = EarthWireTitleY + 10;
constexpr int EarthWireRowsY = EarthWireHeadingY + 10;
constexpr int SummaryY = EarthWireRowsY + EarthWireSlots * RowPitch + 6;
constexpr std::array<std::string_view, EarthWireSlots> EarthWireLabels = {"1", "2", "3", "4"};

// The drawing and the chart stand 14 units right of the circuits' last column, 330 units wide; the chart
// as large as the exercises' charts, and the editor as high as the two of them.
const int RightX = CircuitColumns.back().x + CircuitColumns.back().width + 14;
constexpr int RightWidth = 330;
constexpr int DrawingHeight = 120;
constexpr int ChartY = Margin + DrawingHeight + 7;
constexpr int ChartHeight = 220;
constexpr int EditorHeight = ChartY + ChartHeight + Margin;
constexpr int ButtonsY = EditorHeight - Margin - 14;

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
template <std::size_t rows>
void AddTable(std::vector<Control>& controls, const std::vector<Column>& columnsOf, int headingY, int rowsY,
              const std::array<std::string_view, rows>& labels, int (*cell)(int, int), int (*label)(int))
{
    for (const Column& column : columnsOf)
        controls.push_back(Text(column.heading, {column.x, headingY, column.width, 8}, ControlStyle::Centred));
    for (std::size_t row = 0; row < rows; ++row) {
        const int r = static_cast<int>(row);
        const int y = rowsY + r * RowPitch;
        controls.push_back(Text(labels[row], {LabelX, y + TextDrop, 22, 8}));
        controls.back().id = label(r);
        for (std::size_t column = 0; column < columnsOf.size(); ++column) {
            const Column& c = columnsOf[column];
            controls.push_back(Edit(cell(r, static_cast<int>(column)), {c.x, y, c.width, FieldHeight}));
        }
    }
}

// The circuits' table: its title, each phase position's name over its x and y columns, the rows, the
// buttons that add and remove a circuit.
void AddCircuitTable(std::vector<Control>& controls)
{
    controls.push_back(Text("Tory", {Margin, 24, 30, 8}));
    for (std::size_t k = 0; k < line::CircuitKeys.size(); ++k) {
        const line::LineKey<line::Circuit>& key = line::CircuitKeys[k];
        if (line::ColumnsOf(key) != 2)
            continue;
        const Column& x = CircuitColumns[static_cast<std::size_t>(
            line::FirstColumnOf(std::span<const line::LineKey<line::Circuit>>(line::CircuitKeys), k))];
        controls.push_back(Text(key.heading, {x.x, 24, 2 * x.width + ColumnGap, 8}, ControlStyle::Centred));
    }
    AddTable(controls, CircuitColumns, CircuitHeadingY, CircuitRowsY, CircuitLabels, CircuitCell, CircuitLabel);
    controls.push_back(PushButton(AddCircuitButton, "Dodaj tor", {31, CircuitButtonsY, 56, 14}));
    controls.push_back(PushButton(RemoveCircuitButton, "Usuń tor", {89, CircuitButtonsY, 56, 14}));
    controls.push_back(Text("", {157, CircuitButtonsY + 3, 100, 8}));
    controls.back().id = CircuitRowsShownText;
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
    // Beside the line's own fields, as the file of measured points is the line's own key.
    controls.push_back(PushButton(MeasurementsButton, "Pomiary…", {369, Margin - 1, 50, 14}));
    AddCircuitTable(controls);
    AddEarthWireTable(controls);
    controls.push_back(Text("", {229, EarthWireTitleY, 154, 8}));
    controls.back().id = EarthWireRowsShownText;
    controls.push_back(Text("", {Margin, SummaryY, 376, 8}));
    controls.back().id = SummaryText;
    controls.push_back(CheckBox(MapCheckBox, "Mapa pola", {Margin, SummaryY + 11, 60, 10}));
    // The clearances and the problems share their place: the editor shows the problems while there are any.
    controls.push_back(Text("", {Margin, SummaryY + 24, 376, ButtonsY - SummaryY - 28}));
    controls.back().id = ClearancesText;
    controls.push_back(Text("", {Margin, SummaryY + 24, 376, ButtonsY - SummaryY - 28}));
    controls.back().id = ProblemsText;
    controls.push_back(Frame(DrawingFrame, {RightX, Margin, RightWidth, DrawingHeight}, ControlStyle::TabStop));
    controls.push_back(Frame(ChartFrame, {RightX, ChartY, RightWidth, ChartHeight}));
    controls.push_back(DefaultPushButton(ResultsButton, "Wyniki", {Margin, ButtonsY, 50, 14}));
    controls.push_back(PushButton(CompareButton, "Porównaj fazy", {60, ButtonsY, 60, 14}));
    controls.push_back(PushButton(OpenButton, "Otwórz…", {123, ButtonsY, 50, 14}));
    controls.push_back(PushButton(SaveButton, "Zapisz linię…", {176, ButtonsY, 60, 14}));
    controls.push_back(PushButton(ChartSwitchButton, "Wykres |B|", {239, ButtonsY, 60, 14}, ControlStyle::Hidden));
    controls.push_back(PushButton(IdCancel, "Powrót", {333, ButtonsY, 50, 14}));
    return controls;
}

}  // namespace

const DialogTemplate LineEditor = {
    .id = line_editor::TemplateId,
    .width = RightX + RightWidth + Margin,
    .height = EditorHeight,
    .caption = "WŁASNA LINIA",
    .controls = LineEditorControls(),
};

}  // namespace templates
