#pragma once

#include <QString>

class QWidget;

namespace platform {

// The text of a dialog control as the dialog window gives and takes it: an edit field's contents (a
// multi-line field's with LF line ends), a button's or group box's caption, a static text. Other
// controls have none.
QString ControlText(const QWidget& control);
void SetControlText(QWidget& control, const QString& text);

}  // namespace platform
