#pragma once

#include <vector>

#include <QDialog>
#include <QRect>
#include <QTimer>

#include "platform/dialog_window.h"

namespace platform {

struct DialogTemplate;

// The window of a dialog on the desktop: a modal QDialog with the template's caption, frame, font and
// client size, and one widget per template control, in tab order, where controls overlapping keep the
// earlier one on top, each named and described to screen readers by the texts it is given. A window
// without a title bar draws the raised edge of a modal dialog frame around its client area itself, so
// that its edge shows on any desktop. Clicks, Enter, Esc and the close box are reported to the dialog,
// which acts on them, and so are edits, the arrow keys a control leaves to the dialog, the pointer over a
// frame the dialog draws, and files dropped on the window.
class QtDialogWindow final : public QDialog, public DialogWindow {
    Q_OBJECT

public:
    QtDialogWindow(const DialogTemplate& dialogTemplate, const DialogAccessibleTexts& texts,
                   const std::vector<PaintHandler>& painters, Events events, QWidget* owner);

    // The widget of the control at `index` of the template, and the position of the control that is or
    // holds `widget` (nothing if none).
    QWidget* Widget(std::size_t index) const;
    std::size_t ControlCount() const { return controls_.size(); }
    std::optional<std::size_t> ControlIndexOf(const QWidget* widget) const;

    void RunModal() override;
    void Show() override;
    void End() override;
    std::string Text(std::size_t control) const override;
    void SetText(std::size_t control, std::string_view text) override;
    bool Checked(std::size_t control) const override;
    void SetChecked(std::size_t control, bool checked) override;
    void Focus(std::size_t control, FocusMove move) override;
    std::optional<std::size_t> FocusedControl() const override;
    std::string SelectedText(std::size_t control) const override;
    void Click(std::size_t control) override;
    void PressEnter() override;
    void PressEscape() override;
    void Close() override;
    void SetShown(std::size_t control, bool shown) override;
    void SetMarked(std::size_t control, bool marked) override;
    void AcceptFileDrops() override;
    void Invalidate(std::size_t control) override;
    Window* DrawingArea(std::size_t control) override;
    void SetAccessibleText(std::size_t control, const AccessibleText& text) override;
    void AfterQuiet(int milliseconds, std::function<void()> task) override;
    void SetIcon(int picture) override;
    void AppendMenuSeparator() override;
    void AppendMenuEntry(std::string_view text, std::function<void()> command) override;

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls(const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters);
    void ReportEdits(std::size_t control, QWidget& widget);
    void GroupRadioButtons(const DialogTemplate& dialogTemplate);
    void PressKey(int key);
    void AddToMenu(QAction* action);

    const DialogTemplate& template_;
    Events events_;
    std::vector<QWidget*> controls_;        // per template control
    std::vector<Window*> drawingAreas_;     // per template control: the area a painter draws, or null
    std::vector<QRect> placed_;             // per template control: where it stands at the template's size
    QTimer quiet_;                          // the wait of AfterQuiet(), single-shot
    std::function<void()> quietTask_;
};

// The program's dialog font for a template's font: its face where installed, else Liberation Sans, at
// the pixel size of its points on a 96-dpi screen (8 points: 8 × 96 / 72 = 10.67, rounded to 11 px).
// Liberation Sans at 11 px has the 6 × 13 base units the templates are measured in: its average width
// of a–z and A–Z is 6.4 px, which the base unit rounds to 6, and its cell is 13 px high.
QFont TemplateFont(const DialogTemplate& dialogTemplate);

}  // namespace platform
