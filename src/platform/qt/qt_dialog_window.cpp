#include "platform/qt/qt_dialog_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/dialog_template.h"

namespace platform {
namespace {

Qt::WindowFlags WindowFlags(DialogFrame frame)
{
    switch (frame) {
    case DialogFrame::Caption:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    case DialogFrame::Popup:
        return Qt::Dialog | Qt::FramelessWindowHint;
    }
    return Qt::Dialog;
}

bool IsEnter(const QKeyEvent& event)
{
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enterKey && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

QFont TemplateFont(const DialogTemplate& dialogTemplate)
{
    QFont font;
    font.setFamilies({QString::fromUtf8(dialogTemplate.font.face), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(MulDiv(dialogTemplate.font.points, 96, 72));
    return font;
}

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, std::function<void(int)> command, QWidget* owner)
    : QDialog(owner, WindowFlags(dialogTemplate.frame)), command_(std::move(command))
{
    setModal(true);
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFont(TemplateFont(dialogTemplate));
    const PixelRect client = DialogUnitsToPixels({.width = dialogTemplate.width, .height = dialogTemplate.height});
    setFixedSize(client.width, client.height);
}

void DialogWindow::reject()
{
    command_(IdCancel);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (!IsEnter(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && !button->isHidden()) {
            button->click();
            return;
        }
    }
    command_(IdOk);
}

}  // namespace platform
