#pragma once

// What the own line's editor shows of a solved line besides its profile: the field map in the drawing while
// it is switched on, the phase positions near corona onset marked in the drawing, and each limit's
// clearances beside the chart, with their words for a screen reader.
//
// The map is made for the scale the drawing is drawn on, and again only when the line or that scale
// changes: while the line changes, on every third point across and up (every key and every move of a drag
// is then drawn within a frame in the browser too, at 120 wires), and in full once it has stopped changing
// for a moment. The clearances' lift is a bisection of whole line solves, and the surface field of every wire
// sums every charge round each wire's circumference: at 120 wires both together take longer than a
// frame, so they too are found once the line has stopped changing (FindPausedAnswers).

#include <optional>
#include <string>
#include <vector>

#include "line/corona_marks.h"
#include "line/cross_section_drawing.h"
#include "line/cross_section_scale.h"
#include "line/field_map.h"
#include "line/line.h"
#include "line/line_clearance.h"
#include "line/line_results.h"
#include "line/line_wires.h"

class LineEditorMap {
public:
    // After the valid line was solved anew by `solver`: the map is made anew when next asked for, the
    // clearances and the corona marks when FindPausedAnswers() is called.
    void Solved(const line::LineSolver& solver, const line::LineResults& results);
    // The clearances and the corona marks of the line last solved, unless they were found already.
    void FindPausedAnswers();

    void Show(bool shown) { shown_ = shown; }
    bool Shown() const { return shown_; }

    // How finely a map is made: on every third point across and up while the line changes, or on all.
    enum class Detail { Changing, Full };
    // The map of B when `magnetic` and the line has currents, else of |E|, made for `scale` unless one is
    // made for it already in at least that detail.
    void MakeMap(const line::CrossSectionScale& scale, bool magnetic, Detail detail);
    // What the drawing lays over the cross-section on `scale`: the map of B when `magnetic` and the line
    // has currents, else of |E|, as it is made (in full if none is made for `scale`), while the map is
    // shown; the corona marks as last found always.
    line::CrossSectionLayers Layers(const line::CrossSectionScale& scale, bool magnetic);

    // What a reader hears of the drawing besides its wires: the map's isolines while it is shown (on the
    // scale it was last made for) and the wires near corona onset, as last found.
    std::string Words() const;
    // Each limit's clearance in the report's words, a line each, as last found.
    std::string ClearanceText() const;

private:
    line::Line line_;
    line::LineResults results_;
    line::LineWires wires_;
    std::vector<line::CoronaMark> corona_;
    std::vector<line::Clearance> clearances_;
    bool pausedAnswersFound_ = false;  // for the line last solved
    bool shown_ = false;
    // The map last made, and the field and the scale's placing of the metres it was made for.
    struct Made {
        line::Field field;
        Detail detail;
        int width, height;
        // Where the scale put (0, 0) and (1 m, 1 m): with the area's size, all a scale is.
        line::CrossSectionScale::Pixel origin, metre;
        line::MapGrid grid;
        // Whether it was made for `scale`'s placing of the metres.
        bool For(const line::CrossSectionScale& scale) const;
    };
    std::optional<Made> made_;
};
