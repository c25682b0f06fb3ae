#pragma once

// CWykres, a self-drawn chart of curves over a horizontal profile: two axes with arrowheads, a dotted
// grid, ticks with numbers, up to ten free text labels. The exercises fill its model through the
// Set… operations while its dialog is closed; the dialog shows it and switches curves on and off.
// It knows nothing of the physics: it draws whatever ranges, series and texts it is given.

#include <array>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/device.h"

namespace platform {
class Printer;
class Window;
}  // namespace platform

// Ticks and numbers along one axis.
struct COpisOsi {
    std::string format = "%2.1f";  // printf format with one double conversion, applied to each tick value
    int visible = 0;               // ticks and numbers are drawn only when this equals 1
    double step = 1.0;             // distance between ticks in data units
    int tickHalfLength = 2;        // pixels to both sides of the axis
    int angle = 0;                 // text angle in degrees
    int textDx = 0;                // pixels added to the x of each number's anchor
    int textDy = 0;                // pixels added to the y of each number's anchor (device y grows downwards)
    platform::Colour textColour = 0;
    int fontHeight = 10;           // pixels (cell height)
    std::string fontFace = "Arial";
};

// One free text label.
struct CNapis {
    std::string text;
    std::string fontFace = "Arial";
    platform::Colour colour = 0;
    int x = 0;           // pixels from the chart area's left edge to the text's top-left corner
    int y = 0;           // pixels from the chart area's bottom edge up to the text's top-left corner
    int fontHeight = 0;  // pixels (cell height)
    int angle = 0;       // degrees
    int visible = 0;     // drawn only when nonzero
};

// One curve. A point is drawn at (x + xOffset, (y + yOffset) × yScale).
struct CSeria {
    int visible = 1;
    platform::Colour colour = 0;
    int penWidth = 0;
    int penStyle = 0;
    std::vector<double> x;
    std::vector<double> y;
    double yScale = 1.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
};

// What a drawing pass derives from the size it draws at: the chart area, the plot area inside the margin,
// the pixel where data (0, 0) falls and the pixels per data unit (y negative: data y grows upwards, device
// y downwards).
struct ChartGeometry {
    platform::Rect chart;
    platform::Rect plot;
    platform::Point origin;
    double xScale = 0;
    double yScale = 0;
};

class CWykres {
public:
    static constexpr int LabelCount = 10;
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
    void SetSeria(int penStyle, int penWidth, platform::Colour colour, int pointCount, int series, double yScale,
                  double xOffset, double yOffset);
    void SetPunkt(double x, double y, int point, int series);
    void SetWidocznosc(int series, int visible);
    // axis is 'x' or 'y'; anything else is refused with a message and changes nothing.
    void SetOpisOsi(char axis, int visible, double step, const std::string& format, int textDx, int textDy,
                    int tickHalfLength, int angle, int fontHeight, platform::Colour colour,
                    const std::string& fontFace);
    // label is 0 … 9; anything else is refused with a message and changes nothing.
    void SetNapis(int label, int x, int y, const std::string& text, int angle, int fontHeight,
                  platform::Colour colour, const std::string& fontFace);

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

    const COpisOsi& axisY() const { return axisY_; }
    const COpisOsi& axisX() const { return axisX_; }
    const std::vector<CSeria>& series() const { return series_; }
    const std::array<CNapis, LabelCount>& labels() const { return labels_; }
    double xMin() const { return xmin_; }
    double xMax() const { return xmax_; }
    double yMin() const { return ymin_; }
    double yMax() const { return ymax_; }
    double gridXStep() const { return gridXStep_; }
    double gridYStep() const { return gridYStep_; }
    int gridPenStyle() const { return gridPenStyle_; }
    platform::Colour backgroundColour() const { return backgroundColour_; }
    platform::Colour frameColour() const { return frameColour_; }
    platform::Pen xAxisPen() const { return {xAxisPenStyle_, xAxisPenWidth_, xAxisColour_}; }
    platform::Pen yAxisPen() const { return {yAxisPenStyle_, yAxisPenWidth_, yAxisColour_}; }
    platform::Pen gridPen() const { return {gridPenStyle_, gridPenWidth_, gridColour_}; }
    int margin() const { return margin_; }
    // The derived fields, as the last drawing pass (on screen or on a page) left them.
    const ChartGeometry& geometry() const { return geometry_; }

private:
    CSeria* FindSeries(int series);

    COpisOsi axisY_;
    COpisOsi axisX_;
    std::vector<CSeria> series_;
    std::array<CNapis, LabelCount> labels_;
    platform::Colour backgroundColour_ = platform::Rgb(255, 255, 230);
    platform::Colour frameColour_ = platform::Rgb(255, 255, 230);
    platform::Colour xAxisColour_ = platform::Rgb(0, 0, 255);
    platform::Colour yAxisColour_ = platform::Rgb(0, 0, 255);
    platform::Colour gridColour_ = platform::Rgb(172, 172, 172);
    int gridPenStyle_ = platform::DotPen;
    int gridPenWidth_ = 1;
    int xAxisPenStyle_ = platform::SolidPen;
    int yAxisPenStyle_ = platform::SolidPen;
    int xAxisPenWidth_ = 1;
    int yAxisPenWidth_ = 1;
    double xmin_ = -1.0;
    double xmax_ = 1.0;
    double ymin_ = -1.0;
    double ymax_ = 1.0;
    int margin_ = 10;
    double gridXStep_ = 0.0;
    double gridYStep_ = 0.0;
    ChartGeometry geometry_;
    platform::Window* window_ = nullptr;
};
