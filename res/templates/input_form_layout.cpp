#include "templates/input_form_layout.h"

#include <algorithm>

#include "templates/dialog_templates.h"

namespace templates::form {
namespace {

using platform::ControlStyle;

constexpr int FieldWidth = 40;
constexpr int FieldHeight = 13;
constexpr int RowPitch = 16;
// From a conductor group's left edge to the left edge of its first column of fields, and from one
// column of fields to the next.
constexpr int FirstColumn = 125;
constexpr int ColumnPitch = 58;
// The space a conductor group takes in a stack, its gap to the next one included.
constexpr int GroupPitch = 48;

constexpr int TextHeight = 8;
constexpr int TextDrop = 3;  // a text beside a field starts this much lower than the field
constexpr int LabelGap = 3;  // between a label and its field
constexpr int UnitGap = 2;   // between a field and its unit
constexpr int UnitWidth = 13;
constexpr int ColumnGap = ColumnPitch - FieldWidth - UnitGap - UnitWidth;  // after a unit

constexpr int LineLabelWidth = LineRowWidth - LabelGap - FieldWidth - UnitGap - UnitWidth;

constexpr int GroupTitleBand = 10;  // from a group box's top edge down to its first row
constexpr int GroupPadding = 6;     // inside a group box, left, right and below its last row
constexpr int CoordinateLabelWidth = FirstColumn - GroupPadding - LabelGap;
constexpr int GroupHeight = GroupTitleBand + RowPitch + FieldHeight + GroupPadding;
static_assert(GroupHeight < GroupPitch, "stacked conductor groups keep a gap");

constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 14;
constexpr int ButtonGap = 6;

// The texts and field of one row: label `labelWidth` wide at `at`, then field and unit.
void AddRow(std::vector<Control>& controls, Position at, std::string_view label, int labelWidth, int id,
            std::string_view unit)
{
    const int fieldX = at.x + labelWidth + LabelGap;
    controls.push_back(platform::Text(label, {at.x, at.y + TextDrop, labelWidth, TextHeight}));
    controls.push_back(platform::Edit(id, {fieldX, at.y, FieldWidth, FieldHeight}));
    controls.push_back(platform::Text(unit, {fieldX + FieldWidth + UnitGap, at.y + TextDrop, UnitWidth, TextHeight}));
}

// One conductor group at `at`, `columns` columns wide.
void AddConductorGroup(std::vector<Control>& controls, const ConductorGroup& group, Position at, int columns)
{
    const int width = FirstColumn + columns * ColumnPitch - ColumnGap + GroupPadding;
    controls.push_back(platform::GroupBox(group.title, {at.x, at.y, width, GroupHeight}));
    const std::string_view labels[] = {group.labels.x, group.labels.y};
    for (int row = 0; row < 2; ++row) {
        const int y = at.y + GroupTitleBand + row * RowPitch;
        controls.push_back(platform::Text(labels[row], {at.x + GroupPadding, y + TextDrop, CoordinateLabelWidth, TextHeight}));
        for (std::size_t column = 0; column < group.conductors.size(); ++column) {
            const Conductor& conductor = group.conductors[column];
            const int x = at.x + FirstColumn + static_cast<int>(column) * ColumnPitch;
            controls.push_back(platform::Edit(row == 0 ? conductor.xId : conductor.yId, {x, y, FieldWidth, FieldHeight}));
            controls.push_back(platform::Text("[m]", {x + FieldWidth + UnitGap, y + TextDrop, UnitWidth, TextHeight}));
        }
    }
}

}  // namespace

Control Prompt(std::string_view text)
{
    return platform::Text(text, {Margin, Margin, 200, TextHeight});
}

std::vector<Control> ConductorGroups(Position at, int columns, const std::vector<ConductorGroup>& groups)
{
    std::vector<Control> controls;
    int y = at.y;
    for (const ConductorGroup& group : groups) {
        AddConductorGroup(controls, group, {at.x, y}, columns);
        y += GroupPitch;
    }
    return controls;
}

Control ColumnHeading(std::string_view text, int groupsLeft, int column, int y)
{
    constexpr int overhang = 5;  // a heading may be a little wider than its fields
    const int x = groupsLeft + FirstColumn + column * ColumnPitch - overhang;
    return platform::Text(text, {x, y, FieldWidth + 2 * overhang, TextHeight}, ControlStyle::Centred);
}

std::vector<Control> LineRows(Position at, const std::vector<LineRow>& rows)
{
    std::vector<Control> controls;
    int y = at.y;
    for (const LineRow& row : rows) {
        AddRow(controls, {at.x, y}, row.label, LineLabelWidth, row.id, row.unit);
        y += RowPitch;
    }
    return controls;
}

std::vector<Control> LineGroup(std::string_view title, Position at, const std::vector<LineRow>& rows)
{
    const int height = GroupTitleBand + static_cast<int>(rows.size() - 1) * RowPitch + FieldHeight + GroupPadding;
    std::vector<Control> controls = LineRows({at.x + LineGroupIndent, at.y + GroupTitleBand}, rows);
    controls.push_back(platform::GroupBox(title, {at.x, at.y, LineRowWidth + 2 * LineGroupIndent, height}));
    return controls;
}

std::vector<Control> VariantGroup(Position at)
{
    const int y = at.y + GroupTitleBand;
    const int fieldX = at.x + LineLabelWidth + LabelGap;
    constexpr int textWidth = 58;
    return {
        platform::PushButton(input_form::ChooseVariantButton, "Wybierz",
                             {at.x + GroupPadding, y, ButtonWidth, ButtonHeight}),
        platform::Text("Wybrano wariant", {fieldX - LabelGap - textWidth, y + TextDrop, textWidth, TextHeight}),
        platform::Edit(input_form::VariantField, {fieldX, y, FieldWidth, FieldHeight}),
        platform::GroupBox("Wariant do obliczeń",
                           {at.x, at.y, LineRowWidth, GroupTitleBand + ButtonHeight + GroupPadding}),
    };
}

std::vector<Control> ResultButtons(Position corner)
{
    const int returnX = corner.x - ButtonWidth;
    const int y = corner.y - ButtonHeight;
    return {
        platform::PushButton(input_form::ResultsButton, "Wyniki",
                             {returnX - ButtonGap - ButtonWidth, y, ButtonWidth, ButtonHeight}),
        platform::DefaultPushButton(platform::IdOk, "Powrót", {returnX, y, ButtonWidth, ButtonHeight}),
    };
}

std::vector<Control> Join(std::initializer_list<std::vector<Control>> pieces)
{
    std::vector<Control> controls;
    for (const std::vector<Control>& piece : pieces)
        controls.insert(controls.end(), piece.begin(), piece.end());
    return controls;
}

std::vector<Control> InTabOrder(std::vector<Control> controls, std::initializer_list<int> tabOrder)
{
    std::vector<Control> ordered;
    for (int id : tabOrder) {
        const auto control = std::find_if(controls.begin(), controls.end(), [id](const Control& c) { return c.id == id; });
        if (control == controls.end())
            continue;
        ordered.push_back(*control);
        controls.erase(control);
    }
    ordered.insert(ordered.end(), controls.begin(), controls.end());
    return ordered;
}

}  // namespace templates::form
