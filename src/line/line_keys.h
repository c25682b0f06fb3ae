#pragma once

// The line file described once: each key of the line itself, of a [[circuit]] and of an [[earth_wire]],
// with the member of the line it fills, its unit, whether the file must hold it, the bounds its value is
// checked against and the editor's column that shows it. The reader, the check, the writer, the editor's
// draft and the editor's table layout all read these tables, in their order: a key added to a table (and
// to the physics that uses its member) is read, checked, written, edited and laid out with the others.

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "line/line.h"

namespace line {

// Where a key stands: among the line's own keys, in each [[circuit]] table, in each [[earth_wire]] table.
enum class Table { Line, Circuit, EarthWire };

// The [[name]] of a table's entries: "circuit", "earth_wire"; nothing for the line's own keys.
constexpr std::string_view TableName(Table table)
{
    return table == Table::Circuit ? "circuit" : table == Table::EarthWire ? "earth_wire" : "";
}

// The key the file states its format with, and the one format there is; the line holds no member for it.
inline constexpr std::string_view FormatKey = "format";
inline constexpr int FileFormat = 1;

// A circuit's phase position: its index in Circuit::positions (0 A, 1 B, 2 C).
struct Phase {
    int index;

    bool operator==(const Phase&) const = default;
};

// The member of a line, a circuit or an earth wire that a key fills, and so what the file writes: a text
// in quotes, a number, a whole number, [x, y], a list of numbers, or a number the line may lack (a file
// without the key leaves it empty, which is not the same as 0).
template <class Owner>
using Member = std::variant<std::string Owner::*, double Owner::*, int Owner::*, Position Owner::*, Phase,
                            std::vector<double> Owner::*, std::optional<double> Owner::*>;

// What a key's member holds in one line, circuit or earth wire (`Owner` const where it is only read): a
// pointer to its text, number, whole number, position, list of numbers or number it may lack.
template <class T, class Owner>
using Like = std::conditional_t<std::is_const_v<Owner>, const T, T>;
template <class Owner>
using ValueRef = std::variant<Like<std::string, Owner>*, Like<double, Owner>*, Like<int, Owner>*,
                              Like<Position, Owner>*, Like<std::vector<double>, Owner>*,
                              Like<std::optional<double>, Owner>*>;

template <class Owner, class Key>
ValueRef<Owner> ValueIn(Owner& owner, const Key& key)
{
    return std::visit(
        [&owner](auto member) -> ValueRef<Owner> {
            if constexpr (!std::is_same_v<decltype(member), Phase>)
                return &(owner.*member);
            else if constexpr (requires { owner.positions; })
                return &owner.positions[static_cast<std::size_t>(member.index)];
            else
                return static_cast<Like<Position, Owner>*>(nullptr);  // only a circuit has phase positions
        },
        key.member);
}

// Lambdas, one per kind of value, as one visitor of a ValueRef.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Whether the file must hold a key, and whether the writer writes it.
enum class Presence {
    Required,
    Optional,   // a line without it keeps the member's default; written only where it differs from it
    Defaulted,  // optional as well, but always written, so that a saved file states it
    Bundled,    // a measure of a bundle: required, checked and written where the bundle has more than one wire
                // (written also where it differs from its default), and the bundle's wires must not touch
};

// The language a message is written in: English on a terminal, Polish in the editor.
enum class Language { English, Polish };

// A reason a value is refused, as a problem states it without the field's name.
struct Reason {
    std::string_view english;
    std::string_view polish;
};

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();
inline constexpr Reason MoreThanZero = {"must be more than 0", "musi być większe od 0"};

// What the check holds a number (and each number of a list) to besides being finite: at least `least`,
// more than it where `least` itself is refused, and at most `most`.
struct Bounds {
    double least = -Unbounded;
    bool leastRefused = false;
    Reason belowLeast = {};
    double most = Unbounded;
    Reason aboveMost = {};
};

// The bounds of a cross-section: far beyond any overhead line, and well within what the engine computes in
// finite numbers (a coordinate of 1e155 squares to infinity). Every wire lies within MaxDistanceFromAxis of
// the line axis and no higher than MaxHeight (how high above the ground it must be is the geometry's to
// tell); the calculation points, up to 50 steps from the axis, no farther out than the wires.
inline constexpr double MaxDistanceFromAxis = 10000.0;
inline constexpr double MaxHeight = 1000.0;

template <class Owner>
struct LineKey {
    std::string_view name;  // as the file spells it
    Member<Owner> member;
    Presence presence;
    std::string_view unit;  // "m", "kV", "kV/m", "A", "°", "µT"; nothing for a text or a count
    Bounds bounds;          // for a number or a list of numbers
    // The editor: what a screen reader calls the field ("napięcie", a position's "faza A", with its unit
    // and x or y after it), the heading over its column (over both columns of a position), and the width
    // of its field in dialog units. A list of numbers has no field in the editor.
    std::string_view cellName;
    std::string_view heading;
    int fieldWidth;
};

// The number of the editor's columns a key takes: x and y of a position, none for a list of numbers, else
// one.
template <class Owner>
constexpr int ColumnsOf(const LineKey<Owner>& key)
{
    const bool position = std::holds_alternative<Position Owner::*>(key.member) || std::holds_alternative<Phase>(key.member);
    return position ? 2 : std::holds_alternative<std::vector<double> Owner::*>(key.member) ? 0 : 1;
}

// The editor's first column of the key `keys[index]`: the columns of the keys before it, counted from 0.
template <class Owner>
constexpr int FirstColumnOf(std::span<const LineKey<Owner>> keys, std::size_t index)
{
    int column = 0;
    for (std::size_t i = 0; i < index; ++i)
        column += ColumnsOf(keys[i]);
    return column;
}

template <class Owner>
constexpr int ColumnCount(std::span<const LineKey<Owner>> keys)
{
    return FirstColumnOf(keys, keys.size());
}

// The editor's first column of the key that fills `member` (which one of `keys` fills).
template <class Owner>
constexpr int ColumnOf(std::span<const LineKey<Owner>> keys, const Member<Owner>& member)
{
    std::size_t index = 0;
    while (index < keys.size() && !(keys[index].member == member))
        ++index;
    return FirstColumnOf(keys, index);
}

// The key that fills `member`, or nullptr.
template <class Owner>
constexpr const LineKey<Owner>* KeyOf(std::span<const LineKey<Owner>> keys, const Member<Owner>& member)
{
    for (const LineKey<Owner>& key : keys)
        if (key.member == member)
            return &key;
    return nullptr;
}

// A calculation height, alone or one end of a span: above the ground, no higher than any wire may be.
inline constexpr Bounds HeightBounds = {
    .least = 0.0,
    .belowLeast = {"must be 0 or more: the field is computed above the ground",
                   "musi być nie mniejsze od 0: pole oblicza się nad ziemią"},
    .most = MaxHeight,
    .aboveMost = {"must be at most 1000 m", "musi być nie większe niż 1000 m"}};

// A file gives one calculation height or a span of them, not both; a line with a span is written with the
// span alone.
inline constexpr std::string_view HeightKey = "height";
inline constexpr std::string_view HeightsKey = "heights";
inline constexpr Reason HeightAndHeights = {
    "\"height\" and \"heights\" together: give one height or a span of heights",
    "\"height\" i \"heights\" razem: podaj jedną wysokość albo zakres wysokości"};

// The line's own keys, a circuit's and an earth wire's, each in the order the file is read, checked and
// written in and the editor shows them.
inline constexpr auto LineKeys = std::to_array<LineKey<Line>>({
    {"title", &Line::title, Presence::Optional, "", {}, "Tytuł", "Tytuł", 140},
    {HeightKey, &Line::height, Presence::Defaulted, "m", HeightBounds, "Wysokość obliczeń", "Wysokość obliczeń", 30},
    // A span of calculation heights [low, high] (the heights at which rules check the field, 0.3 m to 2 m),
    // given instead of `height`; the editor has no field for it, and keeps it.
    {HeightsKey, &Line::heights, Presence::Optional, "m", HeightBounds, "", "", 0},
    {"step", &Line::step, Presence::Optional, "m",
     {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero, .most = MaxDistanceFromAxis / 50,
      .aboveMost = {"must be at most 200 m", "musi być nie większe niż 200 m"}},
     "Krok", "Krok", 30},
    {"limits", &Line::limits, Presence::Optional, "kV/m", {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero},
     "", "", 0},
    {"magnetic_limits", &Line::magneticLimits, Presence::Optional, "µT",
     {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero}, "", "", 0},
    // Peek's surface factor of the phase wires (1 smooth, about 0.82 stranded, less when weathered) and the
    // relative density of the air, for the onset of corona on them; the editor has no field for either.
    {"surface_factor", &Line::surfaceFactor, Presence::Optional, "",
     {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero, .most = 1.0,
      .aboveMost = {"must be at most 1: a smooth wire's", "musi być nie większy niż 1: gładkiego przewodu"}},
     "", "", 0},
    {"air_density", &Line::airDensity, Presence::Optional, "",
     {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero, .most = 2.0,
      .aboveMost = {"must be at most 2", "musi być nie większa niż 2"}},
     "", "", 0},
    // The measured points' file, shown beside the computation; the editor opens one with "Pomiary…".
    {"measurements", &Line::measurements, Presence::Optional, "", {}, "", "", 0},
});

// A wire's radius of at most 1 m (a circuit's bundle spacing at most 10 m): twenty times and more what
// overhead lines have.
inline constexpr Bounds WireRadius = {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero, .most = 1.0,
                                      .aboveMost = {"must be at most 1 m", "musi być nie większe niż 1 m"}};

inline constexpr auto CircuitKeys = std::to_array<LineKey<Circuit>>({
    {"name", &Circuit::name, Presence::Optional, "", {}, "nazwa", "Nazwa", 56},
    {"voltage", &Circuit::voltage, Presence::Required, "kV", {}, "napięcie", "U [kV]", 28},
    {"radius", &Circuit::radius, Presence::Required, "m", WireRadius, "promień", "r [m]", 30},
    {"bundle", &Circuit::bundle, Presence::Optional, "",
     {.least = 1.0, .belowLeast = {"a bundle has 1 to 8 wires", "wiązka ma od 1 do 8 przewodów"},
      .most = static_cast<double>(MaxBundle), .aboveMost = {"a bundle has 1 to 8 wires", "wiązka ma od 1 do 8 przewodów"}},
     "wiązka", "n", 14},
    {"spacing", &Circuit::spacing, Presence::Bundled, "m",
     {.least = 0.0, .leastRefused = true, .belowLeast = MoreThanZero, .most = 10.0,
      .aboveMost = {"must be at most 10 m", "musi być nie większe niż 10 m"}},
     "odstęp w wiązce", "a [m]", 24},
    {"A", Phase{0}, Presence::Required, "m", {}, "faza A", "Faza A", 30},
    {"B", Phase{1}, Presence::Required, "m", {}, "faza B", "Faza B", 30},
    {"C", Phase{2}, Presence::Required, "m", {}, "faza C", "Faza C", 30},
    // A phase's current of up to 100 kA: twenty times what the largest overhead lines carry, and far from
    // where the flux density's squares leave the doubles.
    {"current", &Circuit::current, Presence::Optional, "A",
     {.least = 0.0, .belowLeast = {"must be 0 or more", "musi być nie mniejszy od 0"}, .most = 100000.0,
      .aboveMost = {"must be at most 100000 A", "musi być nie większy niż 100000 A"}},
     "prąd", "I [A]", 30},
    {"current_angle", &Circuit::currentAngle, Presence::Optional, "°",
     {.least = -180.0, .belowLeast = {"must be from -180° to 180°", "musi być od -180° do 180°"}, .most = 180.0,
      .aboveMost = {"must be from -180° to 180°", "musi być od -180° do 180°"}},
     "kąt prądu", "φ [°]", 22},
});

inline constexpr auto EarthWireKeys = std::to_array<LineKey<EarthWire>>({
    {"position", &EarthWire::position, Presence::Required, "m", {}, "", "", 40},
    {"radius", &EarthWire::radius, Presence::Required, "m", WireRadius, "promień", "r [m]", 34},
});

}  // namespace line
