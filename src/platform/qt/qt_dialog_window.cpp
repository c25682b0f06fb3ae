#include "platform/qt/qt_dialog_window.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>

#include "platform/accessible_text.h"
#include "platform/control_kinds.h"
#include "platform/dialog_stretch.h"
#include "platform/qt/control_text.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/standard_control.h"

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

// The dialog's keys, as reported: Enter from either key, Esc; pressed without modifiers.
std::optional<DialogWindow::Key> DialogKey(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return DialogWindow::Key::Enter;
    case Qt::Key_Escape:
        return DialogWindow::Key::Escape;
    default:
        return std::nullopt;
    }
}

// An arrow key or a page key, alone or with Shift.
std::optional<Arrow> ArrowKey(const QKeyEvent& event)
{
    if ((event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    case Qt::Key_PageUp:
        return Arrow::PageUp;
    case Qt::Key_PageDown:
        return Arrow::PageDown;
    default:
        return std::nullopt;
    }
}

// Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, spelled out rather than taken from the platform's key bindings,
// which give Redo only one of the two.
std::optional<DialogWindow::HistoryKey> HistoryKeyOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return DialogWindow::HistoryKey::Undo;
    if ((event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier))
        return DialogWindow::HistoryKey::Redo;
    return std::nullopt;
}

std::optional<std::filesystem::path> FirstLocalFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            return std::filesystem::path(url.toLocalFile().toStdU16String());
    }
    return std::nullopt;
}

void GiveFocus(QWidget& control, DialogWindow::FocusMove move)
{
    switch (move) {
    case DialogWindow::FocusMove::Tab:
        control.setFocus(Qt::TabFocusReason);
        break;
    case DialogWindow::FocusMove::Select:
        control.setFocus(Qt::OtherFocusReason);
        break;
    case DialogWindow::FocusMove::Pointer:
        control.setFocus(Qt::MouseFocusReason);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(&control))
        edit->selectAll();
}

// Qt tells a screen reader that listens when either text changes.
void SetAccessible(QWidget& widget, const AccessibleText& text)
{
    widget.setAccessibleName(QString::fromStdString(text.name));
    widget.setAccessibleDescription(QString::fromStdString(text.description));
}

}  // namespace

QFont TemplateFont(const DialogTemplate& dialogTemplate)
{
    QFont font;
    font.setFamilies({QString::fromUtf8(dialogTemplate.font.face), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontPixels(dialogTemplate.font.points));
    return font;
}

QtDialogWindow::QtDialogWindow(const DialogTemplate& dialogTemplate, const DialogAccessibleTexts& texts,
                               const std::vector<PaintHandler>& painters, Events events, QWidget* owner)
    : QDialog(owner, WindowFlags(dialogTemplate.frame)), template_(dialogTemplate), events_(std::move(events))
{
    setModal(true);
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (const std::function<void()> task = std::exchange(quietTask_, nullptr))
            task();
    });
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFont(TemplateFont(dialogTemplate));
    const int frame = OwnFrameWidth(dialogTemplate.frame);
    const PixelRect client = DialogUnitsToPixels({.width = dialogTemplate.width, .height = dialogTemplate.height});
    if (dialogTemplate.resizable) {
        setMinimumSize(client.width + 2 * frame, client.height + 2 * frame);
        resize(minimumSize());
    } else {
        setFixedSize(client.width + 2 * frame, client.height + 2 * frame);
    }
    setContentsMargins(frame, frame, frame, frame);
    SetAccessible(*this, texts.window);
    CreateControls(texts, painters);
    GroupRadioButtons(dialogTemplate);
}

void QtDialogWindow::CreateControls(const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters)
{
    const DialogTemplate& dialogTemplate = template_;
    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const Control& control = dialogTemplate.controls[i];
        QWidget* widget = CreateStandardControl(control, this);
        // Controls are placed in the client area's coordinates; with a frame of its own the client area
        // starts inside it, and what lies beyond the client area is cut off, as the frame covers it.
        widget->setGeometry(widget->geometry().translated(contentsRect().topLeft()) & contentsRect());
        DrawingSurface* surface = nullptr;
        QWidget* tabStop = widget;
        if (i < painters.size() && painters[i]) {
            surface = new DrawingSurface(painters[i], widget);
            surface->setGeometry(widget->contentsRect());
            // A frame is drawn only, and lets the mouse through; one that holds a drawing takes the mouse,
            // or the toolkit would pass over the drawing inside it too.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            surface->ReportPointer([this, i](const Pointer& pointer) { events_.pointer(i, pointer); });
            if (events_.holdsAt)
                surface->ShowHandWhere([this, i](int x, int y) { return events_.holdsAt(i, x, y); });
            if (TakesTab(control)) {
                // The frame takes the focus through what is drawn in it, by Tab and by a click.
                surface->setFocusPolicy(Qt::StrongFocus);
                widget->setFocusProxy(surface);
                tabStop = surface;
            }
        }
        if (HasStyle(control.style, ControlStyle::Hidden))
            widget->hide();
        widget->setEnabled(!HasStyle(control.style, ControlStyle::Disabled));
        if (i < texts.controls.size())
            SetAccessible(*widget, texts.controls[i]);
        widget->lower();  // so that, where controls overlap, the earlier one stays on top
        if (TakesTab(control)) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, tabStop);
            previousTabStop = tabStop;
        }
        ReportEdits(i, *widget);
        if (events_.history) {
            // An edit field undoes its own typing on these keys before the window hears them.
            widget->installEventFilter(this);
            if (surface)
                surface->installEventFilter(this);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A check box reports whenever it toggles itself: when clicked, and when a screen reader's
            // action toggles it without a click. SetChecked() keeps it quiet.
            const auto reports = control.kind == ControlKind::CheckBox ? &QAbstractButton::toggled
                                                                       : &QAbstractButton::clicked;
            connect(button, reports, this, [this, i] { events_.clicked(i); });
        }
        controls_.push_back(widget);
        drawingAreas_.push_back(surface);
        placed_.push_back(widget->geometry());
    }
}

// A window made larger than its template: each control where its styles put it in the room gained.
void QtDialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!template_.resizable)
        return;
    const int wider = std::max(width() - minimumWidth(), 0);
    const int higher = std::max(height() - minimumHeight(), 0);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const QRect& at = placed_[i];
        const PixelRect moved = Stretched({at.x(), at.y(), at.width(), at.height()}, template_.controls[i].style,
                                          wider, higher);
        controls_[i]->setGeometry(moved.x, moved.y, moved.width, moved.height);
    }
}

// What the user does to an edit field's text, from the keyboard or through a screen reader's or other
// assistive tool's editing (which Qt does not count as edited); SetText() keeps the field quiet.
void QtDialogWindow::ReportEdits(std::size_t control, QWidget& widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        connect(edit, &QLineEdit::textChanged, this, [this, control] { events_.edited(control); });
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget))
        connect(edit, &QPlainTextEdit::textChanged, this, [this, control] { events_.edited(control); });
}

// Radio buttons of one parent all exclude each other unless they are put into groups.
void QtDialogWindow::GroupRadioButtons(const DialogTemplate& dialogTemplate)
{
    std::vector<bool> grouped(controls_.size(), false);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (grouped[i] || dialogTemplate.controls[i].kind != ControlKind::RadioButton)
            continue;
        auto* group = new QButtonGroup(this);
        for (std::size_t member : RadioGroup(dialogTemplate, i)) {
            grouped[member] = true;
            if (auto* button = qobject_cast<QAbstractButton*>(controls_[member]))
                group->addButton(button);
        }
    }
}

QWidget* QtDialogWindow::Widget(std::size_t index) const
{
    return index < controls_.size() ? controls_[index] : nullptr;
}

std::optional<std::size_t> QtDialogWindow::ControlIndexOf(const QWidget* widget) const
{
    for (std::size_t i = 0; widget && i < controls_.size(); ++i) {
        if (controls_[i] == widget || controls_[i]->isAncestorOf(widget))
            return i;
    }
    return std::nullopt;
}

void QtDialogWindow::RunModal()
{
    exec();
}

void QtDialogWindow::Show()
{
    show();
}

void QtDialogWindow::End()
{
    done(QDialog::Accepted);
}

std::string QtDialogWindow::Text(std::size_t control) const
{
    const QWidget* widget = Widget(control);
    return widget ? ControlText(*widget).toStdString() : std::string();
}

void QtDialogWindow::SetText(std::size_t control, std::string_view text)
{
    if (QWidget* widget = Widget(control)) {
        const QSignalBlocker quiet(widget);
        SetControlText(*widget, QString::fromUtf8(text));
    }
}

bool QtDialogWindow::Checked(std::size_t control) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(Widget(control));
    return button && button->isChecked();
}

void QtDialogWindow::SetChecked(std::size_t control, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(Widget(control));
    if (!button)
        return;
    QButtonGroup* group = button->group();
    if (group)
        group->setExclusive(false);  // an exclusive group cannot uncheck its checked button
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
    if (group)
        group->setExclusive(true);
}

void QtDialogWindow::Focus(std::size_t control, FocusMove move)
{
    if (QWidget* widget = Widget(control))
        GiveFocus(*widget, move);
}

std::optional<std::size_t> QtDialogWindow::FocusedControl() const
{
    return ControlIndexOf(focusWidget());
}

std::string QtDialogWindow::SelectedText(std::size_t control) const
{
    QWidget* widget = Widget(control);
    if (const auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->selectedText().toStdString();
    if (const auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        return edit->textCursor().selection().toPlainText().toStdString();
    return {};
}

void QtDialogWindow::Click(std::size_t control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Widget(control)))
        button->click();
}

void QtDialogWindow::PressEnter()
{
    PressKey(Qt::Key_Return);
}

void QtDialogWindow::PressEscape()
{
    PressKey(Qt::Key_Escape);
}

void QtDialogWindow::Close()
{
    close();
}

void QtDialogWindow::SetShown(std::size_t control, bool shown)
{
    if (QWidget* widget = Widget(control))
        widget->setVisible(shown);
}

// A marked field is filled in a light red, its text and frame as they were.
void QtDialogWindow::SetMarked(std::size_t control, bool marked)
{
    QWidget* widget = Widget(control);
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, marked ? QColor(0xFF, 0xD0, 0xD0) : this->palette().color(QPalette::Base));
    widget->setPalette(palette);
}

void QtDialogWindow::AcceptFileDrops()
{
    setAcceptDrops(true);
}

void QtDialogWindow::Invalidate(std::size_t control)
{
    if (QWidget* widget = Widget(control))
        widget->update();
    if (Window* area = DrawingArea(control))
        area->Invalidate();
}

Window* QtDialogWindow::DrawingArea(std::size_t control)
{
    return control < drawingAreas_.size() ? drawingAreas_[control] : nullptr;
}

void QtDialogWindow::SetAccessibleText(std::size_t control, const AccessibleText& text)
{
    if (QWidget* widget = Widget(control))
        SetAccessible(*widget, text);
}

void QtDialogWindow::SetIcon(int picture)
{
    setWindowIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)));
}

void QtDialogWindow::AppendMenuSeparator()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    AddToMenu(separator);
}

void QtDialogWindow::AfterQuiet(int milliseconds, std::function<void()> task)
{
    quietTask_ = std::move(task);
    quiet_.start(milliseconds);
}

void QtDialogWindow::AppendMenuEntry(std::string_view text, std::function<void()> command)
{
    auto* entry = new QAction(QString::fromUtf8(text), this);
    connect(entry, &QAction::triggered, this, [command = std::move(command)] { command(); });
    AddToMenu(entry);
}

// Qt gives no access to the menu the window manager draws: the window's own context menu stands in for it.
void QtDialogWindow::AddToMenu(QAction* action)
{
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// QDialog rejects when its close box is clicked.
void QtDialogWindow::reject()
{
    events_.key(Key::CloseBox);
}

void QtDialogWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (contentsMargins().isNull())
        return;
    // Lit from the top left: an outer ring of midlight over shadow, an inner one of light over dark, then
    // the window's own face colour.
    QPainter painter(this);
    DrawRing(painter, rect(), 0, palette().color(QPalette::Midlight), palette().color(QPalette::Shadow));
    DrawRing(painter, rect(), 1, palette().color(QPalette::Light), palette().color(QPalette::Dark));
}

// Enter, Esc and the arrow keys reach the window when the control with the focus leaves them: the
// dialog decides.
void QtDialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<Key> key = DialogKey(*event)) {
        events_.key(*key);
        return;
    }
    const std::optional<Arrow> arrow = ArrowKey(*event);
    const std::optional<std::size_t> focused = FocusedControl();
    if (arrow && focused && LeavesArrowToDialog(template_.controls[*focused], *arrow))
        events_.arrow(*focused, *arrow, event->modifiers().testFlag(Qt::ShiftModifier));
    else
        QDialog::keyPressEvent(event);
}

// With a history of the dialog's own, the history keys go to the dialog wherever the focus is: taken from a
// control before its own key handling, and claimed against any shortcut.
bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    const std::optional<HistoryKey> key = HistoryKeyOf(static_cast<const QKeyEvent&>(*event));
    if (!key)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    events_.history(*key);
    return true;
}

// A local file dragged over the window may be dropped; the first one dropped is reported.
void QtDialogWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (FirstLocalFile(*event->mimeData()))
        event->acceptProposedAction();
}

// The drop is reported once the drag has ended, so that what the dialog does with the file (show a
// message, open a dialog) does not run inside the drag.
void QtDialogWindow::dropEvent(QDropEvent* event)
{
    if (const std::optional<std::filesystem::path> file = FirstLocalFile(*event->mimeData())) {
        event->acceptProposedAction();
        QTimer::singleShot(0, this, [this, file = *file] { events_.fileDropped(file); });
    }
}

// Sends the key to the control with the focus, as the keyboard does.
void QtDialogWindow::PressKey(int key)
{
    const QPointer<QWidget> target = focusWidget() ? focusWidget() : this;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (target)
        QCoreApplication::sendEvent(target, &release);
}

}  // namespace platform
