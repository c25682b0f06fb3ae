#include "platform/accessible_text.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/control_kinds.h"
#include "platform/mnemonics.h"

namespace platform {
namespace {

using Index = std::size_t;

bool Contains(const DialogRect& outer, const DialogRect& inner)
{
    return outer.x <= inner.x && inner.x + inner.width <= outer.x + outer.width && outer.y <= inner.y &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The middle of `rect` lies within the height of `row`, or within the width of `column`; doubled, so
// that a middle on a half unit stays an integer.
bool LevelWith(const DialogRect& rect, const DialogRect& row)
{
    const int middle = 2 * rect.y + rect.height;
    return 2 * row.y <= middle && middle < 2 * (row.y + row.height);
}

bool CentredOver(const DialogRect& rect, const DialogRect& column)
{
    const int middle = 2 * rect.x + rect.width;
    return 2 * column.x <= middle && middle < 2 * (column.x + column.width);
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The controls of a template as a reader of the form sees them: in boxes, in rows, under headings.
class FormLayout {
public:
    explicit FormLayout(const std::vector<Control>& controls) : controls_(controls)
    {
        for (Index i = 0; i < controls_.size(); ++i)
            boxesAround_.push_back(FindBoxesAround(i));
        for (Index i = 0; i < controls_.size(); ++i)
            inRowOfFields_.push_back(Is(i, ControlKind::Text) && FindInRowOfFields(i));
        for (Index i = 0; i < controls_.size(); ++i)
            headings_.push_back(IsStatic(controls_[i].kind) || IsPushButton(controls_[i].kind) ? std::nullopt
                                                                                              : FindHeading(i));
    }

    // The label of the field's row, then the field's unit.
    std::string FieldName(Index field) const
    {
        std::string name;
        if (const std::optional<Index> label = Label(field))
            name = Trimmed(controls_[*label].text);
        if (const std::optional<Index> unit = Unit(field)) {
            const std::string_view text = Trimmed(controls_[*unit].text);
            if (!name.empty() && !text.empty())
                name += ' ';
            name += text;
        }
        return name;
    }

    // The captions of the boxes around the control, innermost first, and its column's heading after the
    // boxes inside the one the heading stands in, joined by commas.
    std::string Context(Index control) const
    {
        const std::vector<Index>& boxes = boxesAround_[control];
        std::vector<std::string> parts;
        for (Index box : boxes)
            parts.push_back(WithoutMnemonics(controls_[box].text));
        if (const std::optional<Index> heading = ColumnHeading(control)) {
            const std::optional<Index> headingBox = Box(*heading);
            const auto at = headingBox ? std::find(boxes.begin(), boxes.end(), *headingBox) : boxes.end();
            parts.insert(parts.begin() + (at - boxes.begin()), std::string(controls_[*heading].text));
        }
        std::string context;
        for (const std::string& part : parts) {
            if (part.empty())
                continue;
            if (!context.empty())
                context += ", ";
            context += part;
        }
        return context;
    }

private:
    bool Is(Index control, ControlKind kind) const { return controls_[control].kind == kind; }

    // The group boxes whose rectangles hold the control's, innermost first.
    std::vector<Index> FindBoxesAround(Index control) const
    {
        std::vector<Index> boxes;
        for (Index i = 0; i < controls_.size(); ++i) {
            if (i != control && Is(i, ControlKind::GroupBox) && Contains(controls_[i].rect, controls_[control].rect))
                boxes.push_back(i);
        }
        const auto area = [this](Index box) { return controls_[box].rect.width * controls_[box].rect.height; };
        std::sort(boxes.begin(), boxes.end(), [&](Index a, Index b) { return area(a) < area(b); });
        return boxes;
    }

    // The box a control stands in directly, if any.
    std::optional<Index> Box(Index control) const
    {
        const std::vector<Index>& boxes = boxesAround_[control];
        return boxes.empty() ? std::nullopt : std::optional<Index>(boxes.front());
    }

    // The static texts and edit fields in the field's box that are level with it, left to right.
    std::vector<Index> Row(Index field) const
    {
        std::vector<Index> row;
        for (Index i = 0; i < controls_.size(); ++i) {
            if ((Is(i, ControlKind::Text) || Is(i, ControlKind::Edit)) && Box(i) == Box(field) &&
                LevelWith(controls_[i].rect, controls_[field].rect))
                row.push_back(i);
        }
        std::stable_sort(row.begin(), row.end(),
                         [this](Index a, Index b) { return controls_[a].rect.x < controls_[b].rect.x; });
        return row;
    }

    // The nearest text left of the field in its row that is not the unit of another field before it.
    std::optional<Index> Label(Index field) const
    {
        const std::vector<Index> row = Row(field);
        for (auto k = static_cast<std::size_t>(std::find(row.begin(), row.end(), field) - row.begin()); k-- > 0;) {
            const bool unitOfAnother = k > 0 && Is(row[k - 1], ControlKind::Edit);
            if (Is(row[k], ControlKind::Text) && !unitOfAnother)
                return row[k];
        }
        return std::nullopt;
    }

    // The text right after the field in its row.
    std::optional<Index> Unit(Index field) const
    {
        const std::vector<Index> row = Row(field);
        const auto next = std::find(row.begin(), row.end(), field) + 1;
        if (next != row.end() && Is(*next, ControlKind::Text))
            return *next;
        return std::nullopt;
    }

    // The heading over the control, where it tells columns apart: another control in the same box stands
    // under another heading.
    std::optional<Index> ColumnHeading(Index control) const
    {
        const std::optional<Index> heading = headings_[control];
        for (Index i = 0; heading && i < controls_.size(); ++i) {
            if (Box(i) == Box(control) && headings_[i] && headings_[i] != heading)
                return heading;
        }
        return std::nullopt;
    }

    // The nearest static text above the control, centred over it, standing in a box around it (or in
    // none), and neither label nor unit of any field.
    std::optional<Index> FindHeading(Index control) const
    {
        const DialogRect& below = controls_[control].rect;
        std::optional<Index> heading;
        int headingBottom = 0;
        for (Index i = 0; i < controls_.size(); ++i) {
            const DialogRect& text = controls_[i].rect;
            const int bottom = text.y + text.height;
            if (!Is(i, ControlKind::Text) || inRowOfFields_[i] || bottom > below.y || !CentredOver(text, below) ||
                !InBoxAround(i, control))
                continue;
            if (!heading || bottom > headingBottom) {
                heading = i;
                headingBottom = bottom;
            }
        }
        return heading;
    }

    bool InBoxAround(Index text, Index control) const
    {
        const std::optional<Index> box = Box(text);
        const std::vector<Index>& around = boxesAround_[control];
        return !box || std::find(around.begin(), around.end(), *box) != around.end();
    }

    bool FindInRowOfFields(Index text) const
    {
        for (Index i = 0; i < controls_.size(); ++i) {
            if (Is(i, ControlKind::Edit) && Box(i) == Box(text) && LevelWith(controls_[text].rect, controls_[i].rect))
                return true;
        }
        return false;
    }

    const std::vector<Control>& controls_;
    // Per control: the group boxes around it, innermost first; whether it is a text in a row of fields;
    // the text over it, if any.
    std::vector<std::vector<Index>> boxesAround_;
    std::vector<bool> inRowOfFields_;
    std::vector<std::optional<Index>> headings_;
};

}  // namespace

DialogAccessibleTexts DescribeDialog(const DialogTemplate& dialogTemplate)
{
    const std::vector<Control>& controls = dialogTemplate.controls;
    const FormLayout layout(controls);
    DialogAccessibleTexts texts;
    texts.window.name = dialogTemplate.caption;
    for (Index i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        AccessibleText& text = texts.controls.emplace_back();
        switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            text = {WithoutMnemonics(control.text), layout.Context(i)};
            break;
        case ControlKind::Edit:
            text = {layout.FieldName(i), layout.Context(i)};
            break;
        case ControlKind::MultiLineEdit:
            text = {std::string(dialogTemplate.caption), layout.Context(i)};
            break;
        case ControlKind::GroupBox:
            text.name = WithoutMnemonics(control.text);
            break;
        case ControlKind::Text:
            text.name = control.text;
            break;
        case ControlKind::Picture:
        case ControlKind::Icon:
        case ControlKind::Frame:
            break;
        }
    }
    return texts;
}

}  // namespace platform
