#pragma once

#include <QPlainTextEdit>

namespace platform {

// A multi-line edit field as dialog templates have it: border, vertical scroll bar, no word wrap, tab
// stops every 32 dialog units; a horizontal scroll bar as long lines need it where the template asks for
// one, and a read-only field where it asks for that. Enter is left to the dialog, which presses its default
// button; Ctrl+Enter breaks the line of a field that may be changed, and Tab moves on to the next control.
class MultiLineEditControl : public QPlainTextEdit {
    Q_OBJECT

public:
    MultiLineEditControl(QWidget* parent, bool scrollsSideways, bool readOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
