#pragma once

// The own line as the editor holds it while it is changed: the line as typed, every field the user has
// typed that could not be read, what is wrong with the line, and the last line without a fault, which
// the drawing and the chart show. Toolkit-free: the editor's dialog only moves texts between its fields
// and the draft.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/line.h"
#include "line/line_check.h"
#include "line/line_keys.h"
#include "line/wire_pick.h"

// One field of the editor's tables, by what it holds: the line's title, height or step; a circuit's name,
// voltage, radius, bundle, spacing, a coordinate of a phase position, current or current's angle; an earth
// wire's coordinate or radius. Rows count circuits and earth wires from 0; columns follow the line file's keys in the order
// its description lists them, a position taking two (x, then y).
struct LineCell {
    using Part = line::Table;
    Part part = Part::Line;
    int row = 0;
    int column = 0;

    auto operator<=>(const LineCell&) const = default;
};

namespace line_cells {
inline constexpr int Title = line::ColumnOf<line::Line>(line::LineKeys, &line::Line::title);
inline constexpr int Height = line::ColumnOf<line::Line>(line::LineKeys, &line::Line::height);
inline constexpr int Step = line::ColumnOf<line::Line>(line::LineKeys, &line::Line::step);
}  // namespace line_cells

// What a screen reader calls a field: "Tor 1, faza A, x [m]", "Przewód odgromowy 2, promień [m]".
std::string CellName(const LineCell& cell);

// The fields a problem of the line is marked at: none for the line as a whole, both coordinates of a
// position.
std::vector<LineCell> CellsOf(const line::LineField& field);

// The fields that hold where a wire hangs, x and y.
std::pair<LineCell, LineCell> CellsOf(const line::WirePick& wire);

// The wire whose coordinate a field holds, if it holds one.
std::optional<line::WirePick> WireOf(const LineCell& cell);

class LineDraft {
public:
    explicit LineDraft(line::Line line);

    const line::Line& Typed() const { return typed_; }
    // The last line without a fault: the one given, if it had none, until a change leaves none.
    const line::Line& Valid() const { return valid_; }

    struct Problem {
        std::vector<LineCell> cells;  // where it is marked; none for the line as a whole
        std::string text;             // in Polish, without the field's name

        bool operator==(const Problem&) const = default;
    };
    const std::vector<Problem>& Problems() const { return problems_; }
    bool Refused(const LineCell& cell) const;

    // What a field shows: the text typed into it while it cannot be read, else its value (a number as
    // the exercises' fields show one); the calculation height of a line computed over a span of heights
    // shows the span, "0.3 … 2".
    std::string Text(const LineCell& cell) const;

    // Each change returns whether the valid line changed with it.
    // A field typed: read by the exercises' number rules, a bundle as a whole number; a current left
    // empty, for a circuit that carries none; the step left empty, to be chosen to cover the line; a
    // calculation height typed over a span of heights computes the line at that one height.
    bool Type(const LineCell& cell, std::string_view text);
    // A wire moved, to where the drawing or the arrow keys put it.
    bool Move(const line::WirePick& wire, const line::Position& position);
    // A circuit added after the last (a copy of it set beside it, or a 110 kV one if there is none), or circuit
    // `row` removed, the rows after it moving up; the same for earth wires (added over the line axis above
    // the highest wire). A row that is not there is not removed.
    bool AddCircuit();
    bool RemoveCircuit(int row);
    bool AddEarthWire();
    bool RemoveEarthWire(int row);
    // The file of the points measured under the line, as the line file names it.
    bool NameMeasurements(std::string file);

private:
    template <class Rows>
    bool RemoveRow(Rows& rows, LineCell::Part part, int row);
    bool Changed();

    line::Line typed_;
    line::Line valid_;
    std::map<LineCell, std::string> refused_;  // the texts of fields that could not be read
    std::vector<Problem> problems_;
};
