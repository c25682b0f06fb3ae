#pragma once

#include <QPlainTextEdit>

namespace platform {

// A multi-line edit field as dialog templates have it: border, vertical scroll bar, no word wrap, tab
// stops every 32 dialog units. Enter is left to the dialog, which presses its default button; Ctrl+Enter
// breaks the line, and Tab moves on to the next control.
class MultiLineEditControl : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineEditControl(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
