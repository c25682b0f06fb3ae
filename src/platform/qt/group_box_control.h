#pragma once

#include <QGroupBox>

namespace platform {

// A group box as dialog templates have it: an etched rectangle whose top edge runs through the middle
// of the title, which interrupts it near the left corner. It only draws; the controls it surrounds are
// its siblings.
class GroupBoxControl : public QGroupBox {
    Q_OBJECT

public:
    GroupBoxControl(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
