#pragma once

// What makes a line impossible to compute, field by field: a wire at or below the ground, a radius of 0
// or less, wires that touch, a bundle of more than eight wires or with its wires touching, no circuit or
// more than eight, more than 120 wires, a step of 0 or less, a calculation point inside a wire, a number
// that is not finite. The line file's reader names the file position of each field; the editor marks
// the field itself.

#include <string>
#include <vector>

#include "line/line.h"

namespace line {

// One field of a line: a key of the line itself, of one circuit or of one earth wire.
struct LineField {
    enum class Part { Line, Circuit, EarthWire };
    Part part = Part::Line;
    int index = 0;    // the circuit or earth wire, counted from 0
    std::string key;  // as in the line file: "step", "voltage", "A", "position", "limits", …

    bool operator==(const LineField&) const = default;
};

struct LineProblem {
    LineField field;
    std::string reason;  // one line of English, without the field's name
    std::string reasonPolish;  // the same in Polish, as the editor says it
};

// Every problem of the line, in the order of its fields; none for a line that can be computed.
std::vector<LineProblem> CheckLine(const Line& line);

// The field as a person finds it: "step", "circuit 2, voltage", "earth wire 1, radius", "circuit 9"
// (counted from 1); nothing for the line as a whole.
std::string FieldName(const LineField& field);

// "field: reason", or the reason alone for the line as a whole.
std::string ProblemText(const LineProblem& problem);

}  // namespace line
