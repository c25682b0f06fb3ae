#include "ui/line_draft.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/format.h"
#include "platform/number_text.h"

namespace {

using line::Circuit;
using line::EarthWire;
using line::Line;
using line::LineField;
using namespace line_cells;

constexpr std::array<std::string_view, CircuitColumns> CircuitColumnNames = {
    "nazwa", "napięcie [kV]", "promień [m]", "wiązka", "odstęp w wiązce [m]",
    "faza A, x [m]", "faza A, y [m]", "faza B, x [m]", "faza B, y [m]", "faza C, x [m]", "faza C, y [m]"};
constexpr std::array<std::string_view, EarthWireColumns> EarthWireColumnNames = {"x [m]", "y [m]", "promień [m]"};
constexpr std::array<std::string_view, 3> LineColumnNames = {"Tytuł", "Wysokość obliczeń [m]", "Krok [m]"};

// Where a new circuit goes: this far to the right of the one it copies, measured between their widest
// positions, so that their wires stay apart.
constexpr double NewCircuitGap = 5.0;
// A new earth wire hangs this far above the highest wire.
constexpr double NewEarthWireRise = 4.0;

std::size_t Index(int row)
{
    return static_cast<std::size_t>(row);
}

// The value a numeric field holds; null for the title and a circuit's name, which are texts, and the
// bundle, a whole number. `LineType` is Line or const Line.
template <class LineType>
auto NumberOf(LineType& line, const LineCell& cell) -> decltype(&line.height)
{
    switch (cell.part) {
    case LineCell::Part::Line:
        return cell.column == Height ? &line.height : cell.column == Step ? &line.step : nullptr;
    case LineCell::Part::Circuit: {
        auto& circuit = line.circuits[Index(cell.row)];
        switch (cell.column) {
        case Voltage:
            return &circuit.voltage;
        case Radius:
            return &circuit.radius;
        case Spacing:
            return &circuit.spacing;
        case Name:
        case Bundle:
            return nullptr;
        default: {
            auto& position = circuit.positions[Index((cell.column - FirstX) / 2)];
            return (cell.column - FirstX) % 2 == 0 ? &position.x : &position.y;
        }
        }
    }
    case LineCell::Part::EarthWire: {
        auto& earth = line.earthWires[Index(cell.row)];
        return cell.column == EarthX ? &earth.position.x : cell.column == EarthY ? &earth.position.y : &earth.radius;
    }
    }
    return nullptr;
}

template <class LineType>
auto TextOf(LineType& line, const LineCell& cell) -> decltype(&line.title)
{
    if (cell.part == LineCell::Part::Line && cell.column == Title)
        return &line.title;
    if (cell.part == LineCell::Part::Circuit && cell.column == Name)
        return &line.circuits[Index(cell.row)].name;
    return nullptr;
}

bool IsBundle(const LineCell& cell)
{
    return cell.part == LineCell::Part::Circuit && cell.column == Bundle;
}

bool Exists(const Line& line, const LineCell& cell)
{
    switch (cell.part) {
    case LineCell::Part::Line:
        return cell.row == 0 && cell.column >= 0 && cell.column < static_cast<int>(LineColumnNames.size());
    case LineCell::Part::Circuit:
        return cell.row >= 0 && Index(cell.row) < line.circuits.size() && cell.column >= 0 && cell.column < CircuitColumns;
    case LineCell::Part::EarthWire:
        return cell.row >= 0 && Index(cell.row) < line.earthWires.size() && cell.column >= 0 &&
               cell.column < EarthWireColumns;
    }
    return false;
}

// How far a circuit reaches across, bundles included: from its leftmost position less a bundle's spread
// to its rightmost one and the spread; and the highest y of the line's wires.
double WidthAcross(const Circuit& circuit)
{
    double left = circuit.positions[0].x;
    double right = left;
    for (const line::Position& position : circuit.positions) {
        left = std::min(left, position.x);
        right = std::max(right, position.x);
    }
    const double spread = circuit.spacing * circuit.bundle;
    return (right + spread) - (left - spread);
}

double HighestY(const Line& line)
{
    double top = 0.0;
    for (const Circuit& circuit : line.circuits)
        for (const line::Position& position : circuit.positions)
            top = std::max(top, position.y);
    for (const EarthWire& earth : line.earthWires)
        top = std::max(top, earth.position.y);
    return top;
}

// A single 110 kV circuit on a flat cross-arm, for a line that has none.
Circuit FirstCircuit()
{
    return {.name = {}, .voltage = 110.0, .radius = 0.0105, .bundle = 1, .spacing = 0.0,
            .positions = {{{-4.0, 15.0}, {0.0, 15.0}, {4.0, 15.0}}}};
}

}  // namespace

std::string CellName(const LineCell& cell)
{
    switch (cell.part) {
    case LineCell::Part::Line:
        return std::string(LineColumnNames[Index(cell.column)]);
    case LineCell::Part::Circuit:
        return engine::Format("Tor %i, ", cell.row + 1).append(CircuitColumnNames[Index(cell.column)]);
    case LineCell::Part::EarthWire:
        return engine::Format("Przewód odgromowy %i, ", cell.row + 1).append(EarthWireColumnNames[Index(cell.column)]);
    }
    return {};
}

std::vector<LineCell> CellsOf(const LineField& field)
{
    using Part = LineCell::Part;
    switch (field.part) {
    case LineField::Part::Line:
        if (field.key == "height")
            return {{Part::Line, 0, Height}};
        if (field.key == "step")
            return {{Part::Line, 0, Step}};
        return {};
    case LineField::Part::Circuit: {
        const int row = field.index;
        if (field.key == "voltage")
            return {{Part::Circuit, row, Voltage}};
        if (field.key == "radius")
            return {{Part::Circuit, row, Radius}};
        if (field.key == "bundle")
            return {{Part::Circuit, row, Bundle}};
        if (field.key == "spacing")
            return {{Part::Circuit, row, Spacing}};
        if (field.key.size() == 1 && field.key[0] >= 'A' && field.key[0] <= 'C') {
            const auto [x, y] = CellsOf(line::WirePick{.kind = line::WirePick::Kind::Phase, .index = row,
                                                       .phase = field.key[0] - 'A'});
            return {x, y};
        }
        return {};
    }
    case LineField::Part::EarthWire:
        if (field.key == "radius")
            return {{Part::EarthWire, field.index, EarthRadius}};
        if (field.key == "position")
            return {{Part::EarthWire, field.index, EarthX}, {Part::EarthWire, field.index, EarthY}};
        return {};
    }
    return {};
}

std::pair<LineCell, LineCell> CellsOf(const line::WirePick& wire)
{
    if (wire.kind == line::WirePick::Kind::EarthWire)
        return {{LineCell::Part::EarthWire, wire.index, EarthX}, {LineCell::Part::EarthWire, wire.index, EarthY}};
    const int x = FirstX + 2 * wire.phase;
    return {{LineCell::Part::Circuit, wire.index, x}, {LineCell::Part::Circuit, wire.index, x + 1}};
}

LineDraft::LineDraft(Line line) : typed_(std::move(line)), valid_(typed_)
{
    Changed();
}

bool LineDraft::Refused(const LineCell& cell) const
{
    return refused_.contains(cell);
}

std::string LineDraft::Text(const LineCell& cell) const
{
    if (const auto refused = refused_.find(cell); refused != refused_.end())
        return refused->second;
    if (!Exists(typed_, cell))
        return {};
    if (const std::string* text = TextOf(typed_, cell))
        return *text;
    if (IsBundle(cell))
        return platform::IntText(typed_.circuits[Index(cell.row)].bundle);
    const double* number = NumberOf(typed_, cell);
    return number ? platform::DoubleText(*number) : std::string();
}

bool LineDraft::Type(const LineCell& cell, std::string_view text)
{
    if (!Exists(typed_, cell))
        return false;
    refused_.erase(cell);
    if (std::string* field = TextOf(typed_, cell)) {
        *field = text;
    } else if (IsBundle(cell)) {
        if (const std::optional<int> bundle = platform::ParseInt(text))
            typed_.circuits[Index(cell.row)].bundle = *bundle;
        else
            refused_[cell] = text;
    } else if (const std::optional<double> number = platform::ParseDouble(text)) {
        *NumberOf(typed_, cell) = *number;
    } else {
        refused_[cell] = text;
    }
    return Changed();
}

bool LineDraft::Move(const line::WirePick& wire, const line::Position& position)
{
    const auto [x, y] = CellsOf(wire);
    if (!Exists(typed_, x))
        return false;
    refused_.erase(x);
    refused_.erase(y);
    line::PositionOf(typed_, wire) = position;
    return Changed();
}

bool LineDraft::AddCircuit()
{
    if (typed_.circuits.size() >= static_cast<std::size_t>(line::MaxCircuits))
        return false;
    if (typed_.circuits.empty()) {
        typed_.circuits.push_back(FirstCircuit());
    } else {
        Circuit copy = typed_.circuits.back();
        copy.name.clear();
        const double shift = WidthAcross(copy) + NewCircuitGap;
        for (line::Position& position : copy.positions)
            position.x += shift;
        typed_.circuits.push_back(copy);
    }
    return Changed();
}

bool LineDraft::RemoveCircuit()
{
    return RemoveLastRow(typed_.circuits, LineCell::Part::Circuit);
}

bool LineDraft::AddEarthWire()
{
    const double radius = typed_.earthWires.empty() ? 0.0085 : typed_.earthWires.back().radius;
    typed_.earthWires.push_back({.position = {0.0, HighestY(typed_) + NewEarthWireRise}, .radius = radius});
    return Changed();
}

bool LineDraft::RemoveEarthWire()
{
    return RemoveLastRow(typed_.earthWires, LineCell::Part::EarthWire);
}

// The last circuit or earth wire removed, with whatever was typed into its fields.
template <class Rows>
bool LineDraft::RemoveLastRow(Rows& rows, LineCell::Part part)
{
    if (rows.empty())
        return false;
    const int row = static_cast<int>(rows.size()) - 1;
    std::erase_if(refused_, [part, row](const auto& entry) { return entry.first.part == part && entry.first.row == row; });
    rows.pop_back();
    return Changed();
}

// The problems found again: every field that could not be read, then whatever the line as typed has.
// Without any, the typed line becomes the valid one.
bool LineDraft::Changed()
{
    problems_.clear();
    for (const auto& [cell, text] : refused_) {
        problems_.push_back({{cell}, IsBundle(cell) ? "musi być liczbą całkowitą" : "musi być liczbą"});
    }
    for (const line::LineProblem& problem : line::CheckLine(typed_)) {
        problems_.push_back({CellsOf(problem.field), problem.reasonPolish});
    }
    if (!problems_.empty() || typed_ == valid_)
        return false;
    valid_ = typed_;
    return true;
}
