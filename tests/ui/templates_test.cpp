// Every dialog template as our dialog font sets it: nothing stands outside its dialog, and every text
// fits the control it is written in, a group box's title included.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "all_templates.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/picture_control.h"

namespace {

// Where a button's style draws its text.
QRect TextArea(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QPushButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    if (qobject_cast<const QRadioButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
}

// The pictures that fill the whole dialog and may stand out over its edge: the title picture and the
// dark-blue background.
bool IsBackground(const QWidget& widget, const QDialog& window)
{
    return qobject_cast<const platform::PictureControl*>(&widget) && widget.pos() == QPoint(0, 0) &&
           widget.width() >= window.width() - 2;
}

TEST(DialogTemplates, EveryControlAndItsTextFitInTheDialogFont)
{
    std::vector<const platform::DialogTemplate*> templates(std::begin(AllTemplates), std::end(AllTemplates));
    templates.insert(templates.end(), std::begin(OwnLineTemplates), std::end(OwnLineTemplates));
    for (const platform::DialogTemplate* dialogTemplate : templates) {
        SCOPED_TRACE(dialogTemplate->id);
        platform::Dialog dialog(*dialogTemplate);
        platform::ModalScript script([](platform::ModalRun& run) {
            const QDialog& window = *platform::QtWindow(run.GetDialog());
            for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QString text = control->property("text").toString().remove(QLatin1Char('&'));
                SCOPED_TRACE(text.toStdString());
                if (!IsBackground(*control, window)) {
                    EXPECT_TRUE(window.rect().contains(control->geometry())) << "inside the dialog";
                }

                const QFontMetrics metrics(control->font());
                if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                    const QRect area = TextArea(*button);
                    EXPECT_LE(metrics.horizontalAdvance(text), area.width());
                    EXPECT_LE(metrics.height(), area.height());
                } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height());
                } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
                    // The title stands in the top edge, indented by a character on both sides.
                    EXPECT_LE(metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth(), group->width());
                }
            }
        });
        dialog.DoModal();
    }
}

}  // namespace
