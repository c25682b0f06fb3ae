#pragma once

#include <QMessageBox>

namespace platform {

// Qt's message box with an OK button, kept within the screen. Qt grows its box with the text, beyond the
// screen for a long one, with the OK button out of sight; here a text taller than the screen leaves room
// for scrolls inside the box instead, which is then as high as the room and shows its button. A text that
// fits is shown exactly as Qt shows it.
class FittingMessageBox final : public QMessageBox {
public:
    FittingMessageBox(const QString& caption, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScrollText(const QRect& room);
};

}  // namespace platform
