#include "ui/line_draft.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <variant>

#include "engine/format.h"
#include "platform/number_text.h"
#include "ui/metre_grid.h"

namespace {

using line::Circuit;
using line::EarthWire;
using line::Line;
using line::CircuitKeys;
using line::EarthWireKeys;
using line::LineField;
using line::LineKeys;

// Where a new circuit goes: this far to the right of the one it copies, measured between their widest
// positions, so that their wires stay apart.
constexpr double NewCircuitGap = 5.0;
// A new earth wire hangs this far above the highest wire.
constexpr double NewEarthWireRise = 4.0;

std::size_t Index(int row)
{
    // A negative row would wrap to a huge index, so rows are checked with Exists() before they get
    // here.
    return static_cast<std::size_t>(row);
}

// The key a cell shows, of one of the tables' keys: the key and which of its columns the cell is (0, or 1
// for the y of a position); nothing for a column beyond the keys.
template <class Owner>
struct KeyAt {
    const line::LineKey<Owner>* key = nullptr;
    int coordinate = 0;
};

template <class Owner>
KeyAt<Owner> KeyAtColumn(std::span<const line::LineKey<Owner>> keys, int column)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int first = line::FirstColumnOf(keys, i);
        if (column >= first && column < first + line::ColumnsOf(keys[i]))
            return {&keys[i], column - first};
    }
    return {};
}

// What a cell's row and column hold, in the line as typed (`LineType` is Line or const Line): a pointer to
// the key's member as ValueIn gives it, which coordinate of a position, the key's names for the editor;
// nothing for a cell beyond the line's rows or the tables' columns.
template <class LineType>
struct CellValue {
    line::ValueRef<LineType> value;
    int coordinate = 0;
    std::string_view cellName;
    std::string_view unit;
};

template <class LineType, class Owner>
std::optional<CellValue<LineType>> ValueOfKey(line::Like<Owner, LineType>& owner,
                                              std::span<const line::LineKey<Owner>> keys, int column)
{
    const KeyAt<Owner> at = KeyAtColumn(keys, column);
    if (!at.key)
        return std::nullopt;
    return CellValue<LineType>{line::ValueIn(owner, *at.key), at.coordinate, at.key->cellName, at.key->unit};
}

template <class LineType>
std::optional<CellValue<LineType>> ValueOfCell(LineType& line, const LineCell& cell)
{
    switch (cell.part) {
    case LineCell::Part::Line:
        if (cell.row != 0)
            return std::nullopt;
        return ValueOfKey<LineType, Line>(line, std::span<const line::LineKey<Line>>(LineKeys), cell.column);
    case LineCell::Part::Circuit:
        if (cell.row < 0 || Index(cell.row) >= line.circuits.size())
            return std::nullopt;
        return ValueOfKey<LineType, Circuit>(line.circuits[Index(cell.row)],
                                             std::span<const line::LineKey<Circuit>>(CircuitKeys), cell.column);
    case LineCell::Part::EarthWire:
        if (cell.row < 0 || Index(cell.row) >= line.earthWires.size())
            return std::nullopt;
        return ValueOfKey<LineType, EarthWire>(line.earthWires[Index(cell.row)],
                                               std::span<const line::LineKey<EarthWire>>(EarthWireKeys), cell.column);
    }
    return std::nullopt;
}

// The number a numeric field holds, a coordinate of a position among them; null for a text or a whole
// number.
template <class LineType>
auto NumberOf(const CellValue<LineType>& cell) -> line::Like<double, LineType>*
{
    using Number = line::Like<double, LineType>*;
    return std::visit(line::Overloaded{[](Number number) { return number; },
                                       [&cell](line::Like<line::Position, LineType>* at) -> Number {
                                           return cell.coordinate == 0 ? &at->x : &at->y;
                                       },
                                       [](auto*) -> Number { return nullptr; }},
                      cell.value);
}

template <class LineType>
auto TextOf(const CellValue<LineType>& cell) -> line::Like<std::string, LineType>*
{
    using Text = line::Like<std::string, LineType>*;
    const Text* text = std::get_if<Text>(&cell.value);
    return text ? *text : nullptr;
}

template <class LineType>
auto WholeNumberOf(const CellValue<LineType>& cell) -> line::Like<int, LineType>*
{
    using Whole = line::Like<int, LineType>*;
    const Whole* whole = std::get_if<Whole>(&cell.value);
    return whole ? *whole : nullptr;
}

// The number a field may leave empty, as a circuit's current; null for any other field.
template <class LineType>
auto OptionalNumberOf(const CellValue<LineType>& cell) -> line::Like<std::optional<double>, LineType>*
{
    using OptionalNumber = line::Like<std::optional<double>, LineType>*;
    const OptionalNumber* number = std::get_if<OptionalNumber>(&cell.value);
    return number ? *number : nullptr;
}

// Whether a field's text holds nothing but spaces.
bool Blank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

template <class Owner>
bool HoldsWholeNumber(std::span<const line::LineKey<Owner>> keys, int column)
{
    const KeyAt<Owner> at = KeyAtColumn(keys, column);
    return at.key && std::holds_alternative<int Owner::*>(at.key->member);
}

// Whether a field holds a whole number, as a bundle's does; by its column alone, so that a field whose row
// was removed is still told as it was.
bool IsWholeNumber(const LineCell& cell)
{
    switch (cell.part) {
    case LineCell::Part::Line:
        return HoldsWholeNumber(std::span<const line::LineKey<Line>>(LineKeys), cell.column);
    case LineCell::Part::Circuit:
        return HoldsWholeNumber(std::span<const line::LineKey<Circuit>>(CircuitKeys), cell.column);
    case LineCell::Part::EarthWire:
        return HoldsWholeNumber(std::span<const line::LineKey<EarthWire>>(EarthWireKeys), cell.column);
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
    // Starting from 0 gives a line without wires a height of 0, so its first earth wire hangs at 4
    // m.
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
    auto name = [&cell](auto keys) {
        const auto at = KeyAtColumn(keys, cell.column);
        if (!at.key)
            return std::string();
        const std::string unit = at.key->unit.empty() ? "" : " [" + std::string(at.key->unit) + "]";
        if (line::ColumnsOf(*at.key) == 2)
            return (at.key->cellName.empty() ? "" : std::string(at.key->cellName) + ", ") + (at.coordinate == 0 ? "x" : "y") + unit;
        return std::string(at.key->cellName) + unit;
    };
    switch (cell.part) {
    case LineCell::Part::Line:
        return name(std::span<const line::LineKey<Line>>(LineKeys));
    case LineCell::Part::Circuit:
        return engine::Format("Tor %i, ", cell.row + 1) + name(std::span<const line::LineKey<Circuit>>(CircuitKeys));
    case LineCell::Part::EarthWire:
        return engine::Format("Przewód odgromowy %i, ", cell.row + 1) +
               name(std::span<const line::LineKey<EarthWire>>(EarthWireKeys));
    }
    return {};
}

std::vector<LineCell> CellsOf(const LineField& field)
{
    // The line's own fields make one row.
    const int row = field.part == LineField::Part::Line ? 0 : field.index;
    auto cells = [&field, row](auto keys) {
        std::vector<LineCell> cells;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].name != field.key)
                continue;
            for (int c = 0; c < line::ColumnsOf(keys[i]); ++c)
                cells.push_back({field.part, row, line::FirstColumnOf(keys, i) + c});
        }
        return cells;
    };
    switch (field.part) {
    case LineField::Part::Line:
        return cells(std::span<const line::LineKey<Line>>(LineKeys));
    case LineField::Part::Circuit:
        return cells(std::span<const line::LineKey<Circuit>>(CircuitKeys));
    case LineField::Part::EarthWire:
        return cells(std::span<const line::LineKey<EarthWire>>(EarthWireKeys));
    }
    return {};
}

namespace {

// The fields a problem of the line is marked at: those of its field, or the one coordinate at fault.
std::vector<LineCell> CellsAtFault(const line::LineProblem& problem)
{
    std::vector<LineCell> cells = CellsOf(problem.field);
    if (problem.coordinate && static_cast<std::size_t>(*problem.coordinate) < cells.size())
        return {cells[static_cast<std::size_t>(*problem.coordinate)]};
    return cells;
}

}  // namespace

std::pair<LineCell, LineCell> CellsOf(const line::WirePick& wire)
{
    if (wire.kind == line::WirePick::Kind::EarthWire) {
        const int x = line::ColumnOf<EarthWire>(EarthWireKeys, &EarthWire::position);
        return {{LineCell::Part::EarthWire, wire.index, x}, {LineCell::Part::EarthWire, wire.index, x + 1}};
    }
    const int x = line::ColumnOf<Circuit>(CircuitKeys, line::Phase{wire.phase});
    return {{LineCell::Part::Circuit, wire.index, x}, {LineCell::Part::Circuit, wire.index, x + 1}};
}

std::optional<line::WirePick> WireOf(const LineCell& cell)
{
    using Kind = line::WirePick::Kind;
    if (cell.part == LineCell::Part::Circuit) {
        const KeyAt<Circuit> at = KeyAtColumn(std::span<const line::LineKey<Circuit>>(CircuitKeys), cell.column);
        if (const line::Phase* phase = at.key ? std::get_if<line::Phase>(&at.key->member) : nullptr)
            return line::WirePick{.kind = Kind::Phase, .index = cell.row, .phase = phase->index};
    }
    if (cell.part == LineCell::Part::EarthWire) {
        const KeyAt<EarthWire> at = KeyAtColumn(std::span<const line::LineKey<EarthWire>>(EarthWireKeys), cell.column);
        if (at.key && std::holds_alternative<line::Position EarthWire::*>(at.key->member))
            return line::WirePick{.kind = Kind::EarthWire, .index = cell.row};
    }
    return std::nullopt;
}

// valid_ is copied from typed_, not from the moved argument, so typed_ must stay declared before
// it.
LineDraft::LineDraft(Line line) : typed_(std::move(line)), valid_(typed_)
{
    // Called to fill problems_; its result says nothing here, as both lines are still equal.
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
    const std::optional<CellValue<const Line>> value = ValueOfCell(typed_, cell);
    if (!value)
        return {};
    if (const std::string* text = TextOf(*value))
        return *text;
    if (const int* whole = WholeNumberOf(*value))
        return platform::IntText(*whole);
    if (const std::optional<double>* optional = OptionalNumberOf(*value))
        return *optional ? platform::DoubleText(**optional) : std::string();
    const double* number = NumberOf(*value);
    if (number == &typed_.height && !typed_.heights.empty())
        return platform::DoubleText(typed_.heights.front()).append(" … ").append(platform::DoubleText(typed_.heights.back()));
    return number ? platform::DoubleText(*number) : std::string();
}

bool LineDraft::Type(const LineCell& cell, std::string_view text)
{
    const std::optional<CellValue<Line>> value = ValueOfCell(typed_, cell);
    if (!value)
        return false;
    refused_.erase(cell);
    if (std::string* field = TextOf(*value)) {
        *field = text;
    } else if (int* whole = WholeNumberOf(*value)) {
        if (const std::optional<int> read = platform::ParseInt(text))
            *whole = *read;
        else
            refused_[cell] = text;
    } else if (std::optional<double>* optional = OptionalNumberOf(*value)) {
        if (Blank(text))
            optional->reset();
        else if (const std::optional<double> read = platform::ParseDouble(text))
            *optional = *read;
        else
            refused_[cell] = text;
    } else if (double* number = NumberOf(*value)) {
        if (number == &typed_.height)
            typed_.heights.clear();
        if (const std::optional<double> read = platform::ParseDouble(text))
            *number = *read;
        else
            refused_[cell] = text;
    }
    return Changed();
}

bool LineDraft::Move(const line::WirePick& wire, const line::Position& position)
{
    const auto [x, y] = CellsOf(wire);
    if (!ValueOfCell(typed_, x))
        return false;
    refused_.erase(x);
    refused_.erase(y);
    line::PositionOf(typed_, wire) = position;
    return Changed();
}

bool LineDraft::NameMeasurements(std::string file)
{
    typed_.measurements = std::move(file);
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
            position.x = OnGrid(position.x + shift, MillimetresPerMetre);
        typed_.circuits.push_back(copy);
    }
    return Changed();
}

bool LineDraft::RemoveCircuit(int row)
{
    return RemoveRow(typed_.circuits, LineCell::Part::Circuit, row);
}

bool LineDraft::AddEarthWire()
{
    const double radius = typed_.earthWires.empty() ? 0.0085 : typed_.earthWires.back().radius;
    typed_.earthWires.push_back(
        {.position = {0.0, OnGrid(HighestY(typed_) + NewEarthWireRise, MillimetresPerMetre)}, .radius = radius});
    return Changed();
}

bool LineDraft::RemoveEarthWire(int row)
{
    return RemoveRow(typed_.earthWires, LineCell::Part::EarthWire, row);
}

// A circuit or earth wire removed with whatever was typed into its fields; what was typed into the rows
// after it moves up with them.
template <class Rows>
bool LineDraft::RemoveRow(Rows& rows, LineCell::Part part, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return false;
    std::map<LineCell, std::string> kept;
    for (auto& [cell, text] : refused_) {
        if (cell.part != part || cell.row < row)
            kept.emplace(cell, std::move(text));
        else if (cell.row > row)
            kept.emplace(LineCell{part, cell.row - 1, cell.column}, std::move(text));
    }
    refused_ = std::move(kept);
    rows.erase(rows.begin() + row);
    return Changed();
}

// The problems found again: every field that could not be read, then whatever the line as typed has.
// Without any, the typed line becomes the valid one.
bool LineDraft::Changed()
{
    problems_.clear();
    for (const auto& [cell, text] : refused_) {
        problems_.push_back({{cell}, IsWholeNumber(cell) ? "musi być liczbą całkowitą" : "musi być liczbą"});
    }
    for (const line::LineProblem& problem : line::CheckLine(typed_)) {
        problems_.push_back({CellsAtFault(problem), problem.reasonPolish});
    }
    if (!problems_.empty() || typed_ == valid_)
        return false;
    valid_ = typed_;
    return true;
}
