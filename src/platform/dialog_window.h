#pragma once

#include <functional>

#include <QDialog>

namespace platform {

struct DialogTemplate;

// The window of a dialog while it is on screen: the template's caption, frame, font and client size.
// A window without a title bar draws the raised edge of a modal dialog frame around its client area
// itself, so that its edge shows on any desktop. Every command the window raises itself goes to
// `command`: Esc and the close box raise Cancel; Enter presses the push button that has the focus, else
// the default button, else raises OK.
class DialogWindow : public QDialog {
    Q_OBJECT

public:
    DialogWindow(const DialogTemplate& dialogTemplate, std::function<void(int id)> command, QWidget* owner);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int)> command_;
    int frameWidth_;  // of the frame the window draws itself; 0 where the window manager draws it
    bool clientPlaced_ = false;
};

// The program's dialog font for a template's font: its face where installed, else Liberation Sans, at
// the pixel size of its points on a 96-dpi screen (8 points: 8 × 96 / 72 = 10.67, rounded to 11 px).
// Liberation Sans at 11 px has the 6 × 13 base units the templates are measured in: its average width
// of a–z and A–Z is 6.4 px, which the base unit rounds to 6, and its cell is 13 px high.
QFont TemplateFont(const DialogTemplate& dialogTemplate);

}  // namespace platform
