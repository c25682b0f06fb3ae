#pragma once

// CWykres, a self-drawn chart of curves over a horizontal profile: two axes with arrowheads, a dotted
// grid, ticks with numbers, up to ten free text labels. The exercises fill its model through the
// Set… operations while its dialog is closed; the dialog shows it and switches curves on and off.
// It knows nothing of the physics: it draws whatever ranges, series and texts it is given.

#include "chart/chart_model.h"
#include "chart/drawing_pass.h"
#include "platform/device.h"

namespace platform {
class Printer;
class Window;
}  // namespace platform

// The arguments of SetSeria: the curve's pen, its number of points, whether they are marks, and how its
// points are shifted and scaled before they are drawn.
struct SeriesSetup {
    platform::Pen pen;
    int pointCount = 0;
    int markReach = 0;  // more than 0: the points as marks (CSeria::markReach), unjoined
    double yScale = 1.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
};

// The chart's model, filled by the Set… operations (none of which repaints), and the window and the
// printer it is shown on.
class CWykres {
public:
    // The size the chart is laid out for: its labels are placed for it, printing scales from it when the
    // chart is not on screen, and trasol-cli draws its files at it. The chart dialogs' frames draw one
    // pixel narrower and two higher (489 × 352).
    static constexpr int NominalClientWidth = 490;
    static constexpr int NominalClientHeight = 350;

    void SetZakresX(double xmin, double xmax);
    void SetZakresY(double ymin, double ymax);
    void SetSiatka(double gridXStep, double gridYStep, int gridPenStyle);
    // Replaces all series by `count` visible series without points.
    void SetLiczbaSerii(int count);
    // Sets a series' pen and scaling and gives it n points at (0, 0); its visibility is kept.
    void SetSeria(int series, const SeriesSetup& setup);
    void SetPunkt(double x, double y, int point, int series);
    void SetWidocznosc(int series, int visible);
    // Copies the description into axis 'x' or 'y'; any other axis is refused with a message and changes
    // nothing.
    void SetOpisOsi(char axis, const COpisOsi& description);
    // Copies the label into number 0 … 9 and shows it, whatever its visible flag says; any other number is
    // refused with a message and changes nothing.
    void SetNapis(int number, const CNapis& label);
    // Replaces the legend; one without entries shows none.
    void SetLegenda(const CLegenda& legend);

    // The window the chart draws in while its dialog is on screen; the chart does not own it.
    void Attach(platform::Window* window);
    void Detach();
    // Has the attached window erased and painted again; nothing without one.
    void Invalidate();
    // The paint handler: draws the whole chart over a client area of the given size.
    void Paint(platform::Device& device, int clientWidth, int clientHeight);
    // Asks the user for a printer and prints the chart on one page, scaled from its size on screen (the
    // attached window's client area, or the nominal 490 × 350 when no window is attached or it has no
    // area, its dialog being closed). Nothing happens when the user cancels.
    void Drukuj();
    // Prints on `printer` as the chart looks at screenWidth × screenHeight pixels on screen (the nominal
    // size when either is not positive), page width W: the chart fills (20, 20) to (W − 20, H − 20) with
    // H = trunc(screenHeight × W / screenWidth), and every length in screen pixels is multiplied by
    // W / screenWidth except pen widths. A printer that refuses the document prints nothing.
    void Drukuj(platform::Printer& printer, int screenWidth, int screenHeight);

    const ChartModel& model() const { return model_; }
    // The derived fields, as the last drawing pass (on screen or on a page) left them.
    const ChartGeometry& geometry() const { return geometry_; }

private:
    CSeria* FindSeries(int series);

    ChartModel model_;
    ChartGeometry geometry_;
    platform::Window* window_ = nullptr;
};
