#pragma once

// What makes a line impossible to compute or unsafe to show, field by field: a number that is not finite
// or lies beyond the bounds its key's description sets (line_keys.h: a radius of 0 or less, a step of 0
// or less, a height below 0, a bundle of more than eight wires, …), a wire beyond the bounds of a
// cross-section, a control character in a title or name, a bundle whose wires touch, no circuit or more
// than eight, more than 120 wires, a wire at or below the ground, wires that touch, a calculation point
// inside a wire (at any height of a span), a span of heights that is not two, the lower first, or that holds
// more than MaxSpanHeights. A file that gives a height and a span together is the reader's to refuse: the
// line holds no trace of a height given. The line file's reader names the file position of each field; the
// editor marks the field itself.

#include <optional>
#include <string>
#include <vector>

#include "line/line.h"
#include "line/line_keys.h"

namespace line {

// One field of a line: a key of the line itself, of one circuit or of one earth wire.
struct LineField {
    using Part = Table;
    Part part = Part::Line;
    int index = 0;    // the circuit or earth wire, counted from 0
    std::string key;  // as in the line file: "step", "voltage", "A", "position", "limits", …

    bool operator==(const LineField&) const = default;
};

struct LineProblem {
    LineField field;
    std::string reason;  // one line of English, without the field's name
    std::string reasonPolish;  // the same in Polish, as the editor says it
    // Of a position, the one coordinate at fault (0 for x, 1 for y) where the problem lies in it alone, as
    // a wire on the ground lies in its y; none where it lies in the position as a whole.
    std::optional<int> coordinate = {};
};

// Every problem of the line, in the order of its fields; none for a line that can be computed.
std::vector<LineProblem> CheckLine(const Line& line);

// The field as a person finds it: "step", "circuit 2, voltage", "earth wire 1, radius", "circuit 9"
// (counted from 1); nothing for the line as a whole.
std::string FieldName(const LineField& field);

// The same in Polish, the keys as the file spells them: "step", "tor 2, voltage", "przewód odgromowy 1, radius",
// "tor 9".
std::string PolishFieldName(const LineField& field);

// "field: reason", or the reason alone for the line as a whole, in `language`.
std::string ProblemText(const LineProblem& problem, Language language = Language::English);

}  // namespace line
