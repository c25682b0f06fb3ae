#include "chart/wykres.h"

#include <cstddef>

#include "chart/drawing_pass.h"
#include "platform/message_box.h"
#include "platform/window.h"

CSeria* CWykres::FindSeries(int series)
{
    if (series < 0 || static_cast<std::size_t>(series) >= series_.size())
        return nullptr;
    return &series_[static_cast<std::size_t>(series)];
}

void CWykres::SetZakresX(double xmin, double xmax)
{
    xmin_ = xmin;
    xmax_ = xmax;
}

void CWykres::SetZakresY(double ymin, double ymax)
{
    ymin_ = ymin;
    ymax_ = ymax;
}

void CWykres::SetSiatka(double gridXStep, double gridYStep, int gridPenStyle)
{
    gridXStep_ = gridXStep;
    gridYStep_ = gridYStep;
    gridPenStyle_ = gridPenStyle;
}

void CWykres::SetLiczbaSerii(int count)
{
    series_.assign(count > 0 ? static_cast<std::size_t>(count) : 0u, CSeria{});
}

void CWykres::SetSeria(int penStyle, int penWidth, platform::Colour colour, int pointCount, int series,
                       double yScale, double xOffset, double yOffset)
{
    CSeria* s = FindSeries(series);
    if (!s)
        return;
    s->penStyle = penStyle;
    s->penWidth = penWidth;
    s->colour = colour;
    const std::size_t n = pointCount > 0 ? static_cast<std::size_t>(pointCount) : 0u;
    s->x.assign(n, 0.0);
    s->y.assign(n, 0.0);
    s->yScale = yScale;
    s->xOffset = xOffset;
    s->yOffset = yOffset;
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

void CWykres::SetOpisOsi(char axis, int visible, double step, const std::string& format, int textDx, int textDy,
                         int tickHalfLength, int angle, int fontHeight, platform::Colour colour,
                         const std::string& fontFace)
{
    if (axis != 'x' && axis != 'y') {
        platform::MessageBox("SetOpisOsi: podaj 'x' albo 'y'");
        return;
    }
    (axis == 'x' ? axisX_ : axisY_) =
        COpisOsi{format, visible, step, tickHalfLength, angle, textDx, textDy, colour, fontHeight, fontFace};
}

void CWykres::SetNapis(int label, int x, int y, const std::string& text, int angle, int fontHeight,
                       platform::Colour colour, const std::string& fontFace)
{
    if (label < 0 || label >= LabelCount) {
        platform::MessageBox("SetNapis: Przekroczony zakres: zakres nr od 0 do 10!!! ");
        return;
    }
    labels_[static_cast<std::size_t>(label)] = CNapis{text, fontFace, colour, x, y, fontHeight, angle, 1};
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

void CWykres::Paint(platform::Device& device, int clientWidth, int clientHeight)
{
    platform::MappingScope textMode(device, platform::MappingMode::Text);
    geometry_ = DrawChart(*this, device, {0, 0, clientWidth, clientHeight}, 1.0);
}
