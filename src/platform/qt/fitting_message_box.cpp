#include "platform/qt/fitting_message_box.h"

#include <algorithm>

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

namespace platform {
namespace {

// What the box leaves free of the screen's available area on each side: room for its window frame, and
// a margin beyond it.
constexpr int ScreenMargin = 40;

}  // namespace

FittingMessageBox::FittingMessageBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, caption, QString(), QMessageBox::Ok, parent)
{
    // The program's words and what a file holds, never markup, whatever a file's text starts with.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void FittingMessageBox::showEvent(QShowEvent* event)
{
    // Qt sizes the box for its text and places it here; a box too high for the screen is then fitted to
    // it, and placed again.
    QMessageBox::showEvent(event);
    const QRect room = screen()->availableGeometry().marginsRemoved(
        {ScreenMargin, ScreenMargin, ScreenMargin, ScreenMargin});
    if (height() <= room.height())
        return;
    ScrollText(room);
    adjustPosition(parentWidget());
}

// The text moves into a read-only text view in its place, as wide as it was and as much lower as the box
// is too high; the box grows by the scroll bar's width where the screen has room, and the text wraps
// again where not. The view wraps as Qt's box does, at word boundaries, or anywhere in a word too long
// for a line.
void FittingMessageBox::ScrollText(const QRect& room)
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));  // Qt's name for the box's text
    if (!label)
        return;
    layout()->activate();  // the text's place as Qt has sized the box
    const QSize textSize = label->size();
    auto* view = new QTextEdit;
    view->setReadOnly(true);
    view->setPlainText(label->text());
    // Selected as Qt's box has its text selected, and gone through with the keys too, which scroll it.
    view->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    view->setFrameShape(QFrame::NoFrame);
    view->document()->setDocumentMargin(0);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->viewport()->setAutoFillBackground(false);  // the box's own background behind the text
    delete layout()->replaceWidget(label, view);
    label->hide();
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    const int widening = std::clamp(room.width() - width(), 0, scrollBar);
    const int lowering = height() - room.height();
    view->setFixedSize(textSize.width() + widening, std::max(textSize.height() - lowering, fontMetrics().height()));
    setFixedSize(width() + widening, room.height());
}

}  // namespace platform
