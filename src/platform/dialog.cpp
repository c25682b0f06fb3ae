#include "platform/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>

#include "platform/qt/control_text.h"
#include "platform/data_exchange.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/modal_run.h"
#include "platform/qt/standard_control.h"

namespace platform {

Dialog::Dialog(const DialogTemplate& dialogTemplate) : template_(&dialogTemplate)
{
}

Dialog::~Dialog() = default;

int Dialog::DoModal()
{
    if (window_ || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return -1;
    ended_ = false;
    result_ = IdCancel;
    CreateWindow();
    if (OnInitDialog())
        FocusFirstTabStop();
    if (!ended_)
        RunModal(*this);
    controls_.clear();
    window_.reset();
    return result_;
}

void Dialog::EndDialog(int result)
{
    if (!window_)
        return;
    ended_ = true;
    result_ = result;
    window_->done(result);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    if (!window_)
        return false;
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

QDialog* Dialog::Window() const
{
    return window_.get();
}

QWidget* Dialog::GetDlgItem(int id) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (template_->controls[i].id == id)
            return controls_[i];
    }
    return nullptr;
}

std::string Dialog::GetDlgItemText(int id) const
{
    const QWidget* control = GetDlgItem(id);
    return control ? ControlText(*control).toStdString() : std::string();
}

void Dialog::SetDlgItemText(int id, std::string_view text)
{
    if (QWidget* control = GetDlgItem(id))
        SetControlText(*control, QString::fromUtf8(text));
}

void Dialog::InvalidateDlgItem(int id)
{
    if (QWidget* control = GetDlgItem(id))
        control->update();
}

int Dialog::ControlId(const QWidget* widget) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (widget && (controls_[i] == widget || controls_[i]->isAncestorOf(widget)))
            return template_->controls[i].id;
    }
    return StaticId;
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&)
{
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IdOk);
}

void Dialog::OnCancel()
{
    EndDialog(IdCancel);
}

QWidget* Dialog::CreateControl(const Control& control, QWidget* parent)
{
    return CreateStandardControl(control, parent);
}

void Dialog::OnCommand(int id, std::function<void()> handler)
{
    handlers_[id] = std::move(handler);
}

void Dialog::CreateWindow()
{
    window_ = std::make_unique<DialogWindow>(*template_, [this](int id) { Command(id); },
                                             QApplication::activeModalWidget());
    QWidget* previousTabStop = nullptr;
    for (const Control& control : template_->controls) {
        QWidget* widget = CreateControl(control, window_.get());
        if (HasStyle(control.style, ControlStyle::Hidden))
            widget->hide();
        widget->setEnabled(!HasStyle(control.style, ControlStyle::Disabled));
        widget->lower();  // so that, where controls overlap, the earlier one stays on top
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && control.id != StaticId)
            QObject::connect(button, &QAbstractButton::clicked, window_.get(), [this, id = control.id] { Command(id); });
        controls_.push_back(widget);
    }
    GroupRadioButtons();
}

// Radio buttons of one parent all exclude each other unless they are put into groups.
void Dialog::GroupRadioButtons()
{
    std::vector<bool> grouped(controls_.size(), false);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (grouped[i] || template_->controls[i].kind != ControlKind::RadioButton)
            continue;
        auto* group = new QButtonGroup(window_.get());
        for (std::size_t member : RadioGroup(*template_, i)) {
            grouped[member] = true;
            if (auto* button = qobject_cast<QAbstractButton*>(controls_[member]))
                group->addButton(button);
        }
    }
}

void Dialog::FocusFirstTabStop()
{
    for (QWidget* control : controls_) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->selectAll();
            return;
        }
    }
}

void Dialog::Command(int id)
{
    if (const auto handler = handlers_.find(id); handler != handlers_.end()) {
        const std::function<void()> run = handler->second;  // a handler may register handlers
        run();
    } else if (id == IdOk) {
        OnOK();
    } else if (id == IdCancel) {
        OnCancel();
    }
}

}  // namespace platform
