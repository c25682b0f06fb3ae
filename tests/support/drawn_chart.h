#pragma once

#include <QImage>
#include <QObject>

#include "chart/wykres.h"

namespace testing_support {

// Whether an image shows `chart` as its drawing pass makes it at the image's size: mostly the chart's
// background, and every visible curve in its colour where the chart's points put it, so that a picture
// of another chart, or of axes without curves, fails. Fails the current test where not.
void ExpectDrawnChart(const QImage& image, const CWykres& chart);

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace testing_support
