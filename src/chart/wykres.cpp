/*
 * Stores what the setters are given in one chart model and draws that model when the window is
 * painted. The series must be counted first with SetLiczbaSerii, then sized with SetSeria and only
 * then filled with SetPunkt, because each of these steps wipes what the later ones stored. A
 * series or point number out of range leaves the model unchanged. Changes appear once Invalidate
 * has the attached window repainted.
 */
#include "chart/wykres.h"

#include <cstddef>

#include "platform/message_box.h"
#include "platform/window.h"

// The pointer goes into the series vector, so it must not be kept across SetLiczbaSerii, which
// replaces the elements.
CSeria* CWykres::FindSeries(int series)
{
    if (series < 0 || static_cast<std::size_t>(series) >= model_.series.size())
        return nullptr;
    return &model_.series[static_cast<std::size_t>(series)];
}

void CWykres::SetZakresX(double xmin, double xmax)
{
    model_.xMin = xmin;
    model_.xMax = xmax;
}

void CWykres::SetZakresY(double ymin, double ymax)
{
    model_.yMin = ymin;
    model_.yMax = ymax;
}

void CWykres::SetSiatka(double gridXStep, double gridYStep, int gridPenStyle)
{
    model_.gridXStep = gridXStep;
    model_.gridYStep = gridYStep;
    model_.gridPen.style = gridPenStyle;
}

void CWykres::SetLiczbaSerii(int count)
{
    // A negative count would become a huge size in the cast, so it gives no series, just as 0
    // does.
    model_.series.assign(count > 0 ? static_cast<std::size_t>(count) : 0u, CSeria{});
}

void CWykres::SetSeria(int series, const SeriesSetup& setup)
{
    CSeria* s = FindSeries(series);
    if (!s)
        return;
    s->penStyle = setup.pen.style;
    s->penWidth = setup.pen.width;
    s->colour = setup.pen.colour;
    s->markReach = setup.markReach;
    const std::size_t n = setup.pointCount > 0 ? static_cast<std::size_t>(setup.pointCount) : 0u;
    // Both vectors get the same length, which lets SetPunkt check a point number against x alone:
    // with 3 points it accepts 0 to 2.
    s->x.assign(n, 0.0);
    s->y.assign(n, 0.0);
    s->yScale = setup.yScale;
    s->xOffset = setup.xOffset;
    s->yOffset = setup.yOffset;
}

void CWykres::SetPunkt(double x, double y, int point, int series)
{
    CSeria* s = FindSeries(series);
    if (!s || point < 0 || static_cast<std::size_t>(point) >= s->x.size())
        return;
    s->x[static_cast<std::size_t>(point)] = x;
    s->y[static_cast<std::size_t>(point)] = y;
}

void CWykres::SetWidocznosc(int series, int visible)
{
    if (CSeria* s = FindSeries(series))
        s->visible = visible;
}

void CWykres::SetOpisOsi(char axis, const COpisOsi& description)
{
    if (axis != 'x' && axis != 'y') {
        platform::MessageBox("SetOpisOsi: podaj 'x' albo 'y'");
        return;
    }
    (axis == 'x' ? model_.axisX : model_.axisY) = description;
}

void CWykres::SetNapis(int number, const CNapis& label)
{
    if (number < 0 || number >= ChartModel::LabelCount) {
        // The range in the message is the program's own wording and stays as it reads: the labels are
        // numbered 0 to 9, and 10 is refused like any other number outside them.
        platform::MessageBox("SetNapis: Przekroczony zakres: zakres nr od 0 do 10!!! ");
        return;
    }
    CNapis& stored = model_.labels[static_cast<std::size_t>(number)];
    stored = label;
    // Set after the copy, which would otherwise bring in the caller's own flag.
    stored.visible = 1;
}

void CWykres::SetLegenda(const CLegenda& legend)
{
    model_.legend = legend;
}

void CWykres::Attach(platform::Window* window)
{
    window_ = window;
}

void CWykres::Detach()
{
    window_ = nullptr;
}

void CWykres::Invalidate()
{
    if (window_)
        window_->Invalidate();
}

// Draws on the device passed in, so it does not depend on an attached window.
void CWykres::Paint(platform::Device& device, int clientWidth, int clientHeight)
{
    platform::MappingScope textMode(device, platform::MappingMode::Text);
    geometry_ = DrawChart(model_, device, {0, 0, clientWidth, clientHeight}, 1.0);
}
