#include "platform/modal_run.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/dialog.h"

namespace platform {
namespace {

ModalScript* activeScript = nullptr;

}  // namespace

ModalRun::ModalRun(Dialog& dialog) : dialog_(dialog)
{
}

int ModalRun::TemplateId() const
{
    return dialog_.Template().id;
}

void ModalRun::Type(int id, std::string_view text) const
{
    dialog_.SetDlgItemText(id, text);
}

std::string ModalRun::Text(int id) const
{
    return dialog_.GetDlgItemText(id);
}

void ModalRun::Click(int id) const
{
    if (auto* button = qobject_cast<QAbstractButton*>(dialog_.GetDlgItem(id)))
        button->click();
}

void ModalRun::Focus(int id) const
{
    if (QWidget* control = dialog_.GetDlgItem(id))
        control->setFocus(Qt::MouseFocusReason);
}

int ModalRun::FocusId() const
{
    return dialog_.Window() ? dialog_.ControlId(dialog_.Window()->focusWidget()) : StaticId;
}

std::string ModalRun::SelectedText(int id) const
{
    QWidget* control = dialog_.GetDlgItem(id);
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->selectedText().toStdString();
    if (const auto* edit = qobject_cast<QPlainTextEdit*>(control))
        return edit->textCursor().selectedText().toStdString();
    return {};
}

void ModalRun::PressEnter() const
{
    PressKey(Qt::Key_Return);
}

void ModalRun::PressEscape() const
{
    PressKey(Qt::Key_Escape);
}

void ModalRun::Close() const
{
    if (QDialog* window = dialog_.Window())
        window->close();
}

bool ModalRun::Ended() const
{
    return dialog_.ended_;
}

int ModalRun::Result() const
{
    return dialog_.result_;
}

void ModalRun::PressKey(int key) const
{
    QDialog* window = dialog_.Window();
    if (!window)
        return;
    const QPointer<QWidget> target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (target)
        QCoreApplication::sendEvent(target, &release);
}

ModalScript::ModalScript(std::function<void(ModalRun&)> script) : script_(std::move(script)), outer_(activeScript)
{
    activeScript = this;
}

ModalScript::~ModalScript()
{
    activeScript = outer_;
}

void RunModal(Dialog& dialog)
{
    QDialog& window = *dialog.Window();
    if (!activeScript) {
        window.exec();
        return;
    }
    window.show();
    ModalRun run(dialog);
    activeScript->script_(run);
    if (!dialog.ended_)
        dialog.EndDialog(IdCancel);
}

}  // namespace platform
