/*
 * Carries values between a dialog's controls and its members, in the one direction fixed when the
 * object is built. Every exchange first asks Field() for the control's template position and does
 * nothing without one. A refusal sets failed_, after which Field() finds nothing, so a
 * DoDataExchange() can name all its fields without testing for failure in between.
 */
#include "platform/data_exchange.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/windows1250.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/number_text.h"

namespace platform {

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate) : dialog_(dialog), saveAndValidate_(saveAndValidate)
{
}

template <typename Number>
void DataExchange::NumberField(int id, Number& value, std::optional<Number> (*parse)(std::string_view),
                               std::string (*text)(Number), std::string_view refusal)
{
    const std::optional<std::size_t> field = Field(id);
    if (!field)
        return;
    DialogWindow& window = *dialog_.ScreenWindow();
    if (!saveAndValidate_) {
        window.SetText(*field, text(value));
    } else if (const std::optional<Number> number = parse(window.Text(*field))) {
        // Assigned only once parsing has succeeded, so text that is refused leaves the member as
        // it was.
        value = *number;
    } else {
        Refuse(*field, refusal);
    }
}

void DataExchange::Double(int id, double& value)
{
    NumberField(id, value, ParseDouble, DoubleText, NumberMessage);
}

void DataExchange::Int(int id, int& value)
{
    NumberField(id, value, ParseInt, IntText, IntegerMessage);
}

void DataExchange::Int(int id, int& value, int min, int max)
{
    Int(id, value);
    // Testing failed_ keeps text that is no integer from raising a second message. With limits 1
    // to 4, a typed 7 is already in the member when it is refused here.
    if (!saveAndValidate_ || failed_ || (value >= min && value <= max))
        return;
    if (const std::optional<std::size_t> field = Field(id))
        Refuse(*field, IntegerRangeMessage(min, max));
}

void DataExchange::Text(int id, std::string& windows1250)
{
    const std::optional<std::size_t> field = Field(id);
    if (!field)
        return;
    // Goes through the dialog, not the window, so that a multi-line field's line ends are
    // converted both ways.
    if (saveAndValidate_)
        windows1250 = engine::Utf8ToWindows1250(dialog_.GetDlgItemText(id));
    else
        dialog_.SetDlgItemText(id, engine::Windows1250ToUtf8(windows1250));
}

void DataExchange::Radio(int firstId, int& index)
{
    const std::optional<std::size_t> first = Field(firstId);
    if (!first)
        return;
    DialogWindow& window = *dialog_.ScreenWindow();
    const std::vector<std::size_t> group = RadioGroup(dialog_.Template(), *first);
    if (saveAndValidate_) {
        const auto checked = std::find_if(group.begin(), group.end(), [&](std::size_t b) { return window.Checked(b); });
        index = checked == group.end() ? -1 : static_cast<int>(checked - group.begin());
        return;
    }
    // Every button is set, not just the chosen one, so an index of -1 clears the whole group.
    for (std::size_t i = 0; i < group.size(); ++i)
        window.SetChecked(group[i], static_cast<int>(i) == index);
}

void DataExchange::Check(int id, int& flag)
{
    const std::optional<std::size_t> field = Field(id);
    if (!field)
        return;
    DialogWindow& window = *dialog_.ScreenWindow();
    if (saveAndValidate_)
        flag = window.Checked(*field) ? 1 : 0;
    else
        window.SetChecked(*field, flag != 0);
}

std::optional<std::size_t> DataExchange::Field(int id) const
{
    // Callers dereference ScreenWindow() without a test of their own because a position is
    // returned only while it is not null.
    if (failed_ || !dialog_.ScreenWindow())
        return std::nullopt;
    const std::optional<std::size_t> field = dialog_.ControlIndex(id);
    // An unknown id is reported but is no refusal: failed_ stays false and the later fields are
    // still exchanged.
    if (!field)
        std::fprintf(stderr, "Dialog %d has no control %d to exchange\n", dialog_.Template().id, id);
    return field;
}

void DataExchange::Refuse(std::size_t field, std::string_view message)
{
    failed_ = true;
    MessageBox(message);
    dialog_.ScreenWindow()->Focus(field, DialogWindow::FocusMove::Select);
}

}  // namespace platform
