#include "platform/dialog_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "platform/dialog_template.h"

namespace platform {
namespace {

// The width of the raised edge of a modal dialog frame: two pixels of raised panel and one of the
// window's face colour.
constexpr int ModalFrameWidth = 3;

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

// A window with a title bar gets its frame from the window manager; one without draws its own.
int OwnFrameWidth(DialogFrame frame)
{
    return frame == DialogFrame::Popup ? ModalFrameWidth : 0;
}

// One ring of pixels `inset` pixels inside `area`: its top and left edge in one colour, its bottom and
// right edge in the other.
void DrawRing(QPainter& painter, const QRect& area, int inset, const QColor& topLeft, const QColor& bottomRight)
{
    const QRect ring = area.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), topLeft);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottomRight);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottomRight);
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
    : QDialog(owner, WindowFlags(dialogTemplate.frame)),
      command_(std::move(command)),
      frameWidth_(OwnFrameWidth(dialogTemplate.frame))
{
    setModal(true);
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFont(TemplateFont(dialogTemplate));
    const PixelRect client = DialogUnitsToPixels({.width = dialogTemplate.width, .height = dialogTemplate.height});
    setFixedSize(client.width + 2 * frameWidth_, client.height + 2 * frameWidth_);
    setContentsMargins(frameWidth_, frameWidth_, frameWidth_, frameWidth_);
}

void DialogWindow::reject()
{
    command_(IdCancel);
}

// The controls are placed in the client area's coordinates; with a frame of its own the client area
// starts inside the frame, so they move in by its width before the window first shows, and what of them
// lies beyond the client area is cut off, as the frame would cover it.
void DialogWindow::showEvent(QShowEvent* event)
{
    if (frameWidth_ > 0 && !event->spontaneous() && !clientPlaced_) {
        clientPlaced_ = true;
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->setGeometry(control->geometry().translated(frameWidth_, frameWidth_) & contentsRect());
    }
    QDialog::showEvent(event);
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (frameWidth_ == 0)
        return;
    // Lit from the top left: an outer ring of midlight over shadow, an inner one of light over dark, then
    // the window's own face colour.
    QPainter painter(this);
    DrawRing(painter, rect(), 0, palette().color(QPalette::Midlight), palette().color(QPalette::Shadow));
    DrawRing(painter, rect(), 1, palette().color(QPalette::Light), palette().color(QPalette::Dark));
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
