#pragma once

#include <QCheckBox>

namespace platform {

// An automatic check box as dialog templates have it: the box at the left, vertically centred, the text
// left-aligned or centred in the room right of the box, and the whole rectangle taking the click.
class CheckBoxControl : public QCheckBox {
    Q_OBJECT

public:
    CheckBoxControl(const QString& text, Qt::Alignment textAlignment, QWidget* parent);

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment textAlignment_;
};

}  // namespace platform
