#pragma once

class QWidget;

namespace platform {

struct Control;

// Builds the widget of one template control as a child of `parent`, placed at the control's rectangle
// (a picture at its own size) and showing its text. Ids, styles, order and commands are the dialog's.
QWidget* CreateStandardControl(const Control& control, QWidget* parent);

}  // namespace platform
