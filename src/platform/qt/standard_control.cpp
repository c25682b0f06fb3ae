/*
 * Turns one control of a dialog template into the Qt widget that stands for it. The kind picks the
 * widget class, the style flags adjust alignment, scrolling and read-only state, and the
 * template's rectangle, converted from dialog units to pixels, places it. Each widget is created
 * as a child of the given parent, which deletes it, so callers must not.
 */
#include "platform/qt/standard_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/control_kinds.h"
#include "platform/qt/check_box_control.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/group_box_control.h"
#include "platform/qt/multi_line_edit_control.h"
#include "platform/qt/picture_control.h"

namespace platform {
namespace {

QPushButton* CreatePushButton(const QString& text, bool isDefault, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);  // the dialog window decides what Enter presses
    button->setDefault(isDefault);
    return button;
}

QRadioButton* CreateRadioButton(const QString& text, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    // Filled, so that a widget it overlaps doesn't show through around the text.
    button->setAutoFillBackground(true);
    return button;
}

CheckBoxControl* CreateCheckBox(const QString& text, bool centred, QWidget* parent)
{
    // `|` binds tighter than `?:`, so a box that isn't centred gets left and vertical centre
    // together; both cases are centred vertically.
    auto* box = new CheckBoxControl(text, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter, parent);
    box->setAutoFillBackground(true);
    return box;
}

QLineEdit* CreateEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QLabel* CreateText(const QString& text, bool centred, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Qt would otherwise guess the format and could read a text with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The parentheses matter: without them the top alignment would go only to texts that aren't
    // centred.
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

QWidget* CreateWidget(const Control& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    const bool centred = HasStyle(control.style, ControlStyle::Centred);
    switch (control.kind) {
    case ControlKind::PushButton:
        return CreatePushButton(text, false, parent);
    case ControlKind::DefaultPushButton:
        return CreatePushButton(text, true, parent);
    case ControlKind::RadioButton:
        return CreateRadioButton(text, parent);
    case ControlKind::CheckBox:
        return CreateCheckBox(text, centred, parent);
    // An edit starts empty and centred, whatever text and style the template gives it.
    case ControlKind::Edit:
        return CreateEdit(parent);
    case ControlKind::MultiLineEdit:
        return new MultiLineEditControl(parent, HasStyle(control.style, ControlStyle::ScrollsSideways),
                                        HasStyle(control.style, ControlStyle::ReadOnly));
    case ControlKind::GroupBox:
        return new GroupBoxControl(text, parent);
    case ControlKind::Text:
        return CreateText(text, centred, parent);
    case ControlKind::Picture:
        return new PictureControl(control.picture, parent);
    case ControlKind::Icon:
        return new PictureControl(control.picture, parent, QSize(IconPixels, IconPixels));
    case ControlKind::Frame:
        return new FrameControl(parent);
    }
    // Reached by a kind with no case above: a bare widget keeps the result from being null.
    return new QWidget(parent);
}

}  // namespace

QWidget* CreateStandardControl(const Control& control, QWidget* parent)
{
    QWidget* widget = CreateWidget(control, parent);
    const PixelRect rect = DialogUnitsToPixels(control.rect);
    widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    // A picture keeps its template position but takes the size it asks for; with an invalid hint
    // the template's size stays.
    if (IsPicture(control.kind) && widget->sizeHint().isValid())
        widget->resize(widget->sizeHint());
    // Static controls are only drawn: clicks go through them to whatever lies below.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, IsStatic(control.kind));
    return widget;
}

}  // namespace platform
