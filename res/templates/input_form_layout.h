#pragma once

// The pieces the six input forms are laid out from, on one grid in dialog units: the conductor groups
// ("Faza A" … "Przewód odgromowy") with their coordinate rows, the line-data rows under the tower
// picture, the variant group, "Wyniki" and "Powrót".
//
// A row is a label on the left, the field and its unit on the right, the texts set 3 units lower than
// the field so that their lines meet; rows follow each other every 16 units. Labels are as wide as the
// longest of their kind in the dialog font (11 px Liberation Sans), so fields line up in columns.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/dialog_template.h"

namespace templates::form {

using platform::Control;

struct Position {
    int x = 0;
    int y = 0;
};

inline constexpr int Margin = 7;  // between a form's edges and its controls
// A line-data row from the label's left edge to the unit's right edge.
inline constexpr int LineRowWidth = 200;
// The tower sketches are 200 pixels wide.
inline constexpr int PictureWidth = 133;

// The labels of a conductor group's two rows, x above y.
struct RowLabels {
    std::string_view x;
    std::string_view y;
};
inline constexpr RowLabels PhaseLabels = {"Współrzędna x przewodu fazowego", "Współrzędna y przewodu fazowego"};
inline constexpr RowLabels EarthWireLabels = {"Współrzędna x przewodu ", "Współrzędna y przewodu "};

// The fields of one conductor: a column, x above y.
struct Conductor {
    int xId;
    int yId;
};

struct ConductorGroup {
    std::string_view title;
    RowLabels labels;
    std::vector<Conductor> conductors;  // one column each, left to right
};

struct LineRow {
    std::string_view label;
    int id;
    std::string_view unit;
};

// The instruction line at the top left of a form.
Control Prompt(std::string_view text);

// The conductor groups one under the other from `at`, each a box wide enough for `columns` columns of
// fields, whatever number of conductors it holds, so that their right edges line up.
std::vector<Control> ConductorGroups(Position at, int columns, const std::vector<ConductorGroup>& groups);

// A heading centred over column `column` (0 first) of conductor groups standing at `groupsLeft`.
Control ColumnHeading(std::string_view text, int groupsLeft, int column, int y);

// Line-data rows one under the other; `at` is the first label's top-left corner.
std::vector<Control> LineRows(Position at, const std::vector<LineRow>& rows);

// A titled box at `at` round line-data rows; its rows line up with rows LineGroupIndent further right.
inline constexpr int LineGroupIndent = 6;
std::vector<Control> LineGroup(std::string_view title, Position at, const std::vector<LineRow>& rows);

// "Wariant do obliczeń" as wide as a line-data row: "Wybierz" (1015) on the left, "Wybrano wariant" and
// the variant field 1016 in the column of the line-data fields.
std::vector<Control> VariantGroup(Position at);

// "Wyniki" (1000) and the default "Powrót" (1) side by side, "Powrót"'s bottom right corner at `corner`.
std::vector<Control> ResultButtons(Position corner);

// Joins the controls of a form's pieces.
std::vector<Control> Join(std::initializer_list<std::vector<Control>> pieces);

// The controls with the listed ids first, in that order, which makes it their tab order; the rest, which
// take no focus, follow as they came.
std::vector<Control> InTabOrder(std::vector<Control> controls, std::initializer_list<int> tabOrder);

}  // namespace templates::form
