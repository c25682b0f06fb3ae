#include "platform/data_exchange.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtGlobal>

#include "engine/windows1250.h"
#include "platform/qt/control_text.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/number_text.h"

namespace platform {

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate) : dialog_(dialog), saveAndValidate_(saveAndValidate)
{
}

void DataExchange::Double(int id, double& value)
{
    QWidget* control = Field(id);
    if (!control)
        return;
    if (!saveAndValidate_) {
        SetControlText(*control, QString::fromStdString(DoubleText(value)));
    } else if (const auto number = ParseDouble(ControlText(*control).toStdString())) {
        value = *number;
    } else {
        Refuse(*control, NumberMessage);
    }
}

void DataExchange::Int(int id, int& value)
{
    QWidget* control = Field(id);
    if (!control)
        return;
    if (!saveAndValidate_) {
        SetControlText(*control, QString::fromStdString(IntText(value)));
    } else if (const auto number = ParseInt(ControlText(*control).toStdString())) {
        value = *number;
    } else {
        Refuse(*control, IntegerMessage);
    }
}

void DataExchange::Int(int id, int& value, int min, int max)
{
    Int(id, value);
    if (!saveAndValidate_ || failed_ || (value >= min && value <= max))
        return;
    if (QWidget* control = Field(id))
        Refuse(*control, IntegerRangeMessage(min, max));
}

void DataExchange::Text(int id, std::string& windows1250)
{
    QWidget* control = Field(id);
    if (!control)
        return;
    if (saveAndValidate_)
        windows1250 = engine::Utf8ToWindows1250(ControlText(*control).toStdString());
    else
        SetControlText(*control, QString::fromStdString(engine::Windows1250ToUtf8(windows1250)));
}

void DataExchange::Radio(int firstId, int& index)
{
    if (!Field(firstId))
        return;
    const std::vector<Control>& controls = dialog_.Template().controls;
    std::size_t first = 0;
    while (controls[first].id != firstId)
        ++first;
    std::vector<QAbstractButton*> buttons;
    for (std::size_t member : RadioGroup(dialog_.Template(), first)) {
        if (auto* button = qobject_cast<QAbstractButton*>(dialog_.controls_[member]))
            buttons.push_back(button);
    }

    if (saveAndValidate_) {
        const auto checked = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
        index = checked == buttons.end() ? -1 : static_cast<int>(checked - buttons.begin());
        return;
    }
    QButtonGroup* group = buttons.empty() ? nullptr : buttons.front()->group();
    if (group)
        group->setExclusive(false);  // an exclusive group cannot uncheck its checked button
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<int>(i) == index);
    if (group)
        group->setExclusive(true);
}

void DataExchange::Check(int id, int& flag)
{
    auto* box = qobject_cast<QAbstractButton*>(Field(id));
    if (!box)
        return;
    if (saveAndValidate_)
        flag = box->isChecked() ? 1 : 0;
    else
        box->setChecked(flag != 0);
}

QWidget* DataExchange::Field(int id) const
{
    if (failed_)
        return nullptr;
    QWidget* control = dialog_.GetDlgItem(id);
    if (!control)
        qWarning("Dialog %d has no control %d to exchange", dialog_.Template().id, id);
    return control;
}

void DataExchange::Refuse(QWidget& control, std::string_view message)
{
    failed_ = true;
    MessageBox(message);
    control.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(&control))
        edit->selectAll();
}

}  // namespace platform
