#include "line/line_check.h"

#include <cmath>
#include <cstddef>

#include "engine/field.h"
#include "engine/format.h"
#include "line/control_characters.h"
#include "line/line_wires.h"

namespace line {
namespace {

// The bounds of a cross-section: far beyond any overhead line, and well within what the engine computes in
// finite numbers (a coordinate of 1e155 squares to infinity). Wires within 10 km of the line axis and 1 km
// above the ground; the calculation points, up to 50 steps from the axis, no farther out; a wire's radius
// of at most 1 m and a bundle's spacing of at most 10 m, some twenty times what overhead lines have.
constexpr double MaxDistanceFromAxis = 10000.0;
constexpr double MaxHeight = 1000.0;
constexpr double MaxStep = MaxDistanceFromAxis / 50;
constexpr double MaxRadius = 1.0;
constexpr double MaxSpacing = 10.0;

class Checker {
public:
    explicit Checker(const Line& line) : line_(line) {}

    std::vector<LineProblem> Run()
    {
        LineValues();
        for (int c = 0; c < static_cast<int>(line_.circuits.size()); ++c)
            CircuitValues(c, line_.circuits[static_cast<std::size_t>(c)]);
        for (int e = 0; e < static_cast<int>(line_.earthWires.size()); ++e)
            EarthWireValues(e, line_.earthWires[static_cast<std::size_t>(e)]);
        // The wires' places are only looked at once every value that builds them is sound.
        if (problems_.empty())
            Geometry();
        return std::move(problems_);
    }

private:
    void Report(LineField field, std::string reason, std::string reasonPolish)
    {
        problems_.push_back({std::move(field), std::move(reason), std::move(reasonPolish)});
    }

    // A finite number above 0; false, with the problem reported, otherwise.
    bool Positive(const LineField& field, double value)
    {
        if (!std::isfinite(value))
            Report(field, "must be a finite number", "musi być liczbą skończoną");
        else if (value <= 0)
            Report(field, "must be more than 0", "musi być większe od 0");
        return std::isfinite(value) && value > 0;
    }

    void Finite(const LineField& field, double value)
    {
        if (!std::isfinite(value))
            Report(field, "must be a finite number", "musi być liczbą skończoną");
    }

    // A length of no more than `most` metres (one that is not finite is refused for that).
    void AtMost(const LineField& field, double value, double most)
    {
        if (std::isfinite(value) && value > most)
            Report(field, engine::Format("must be at most %g m", most), engine::Format("musi być nie większe niż %g m", most));
    }

    // A text shown in the report, on the chart and on a terminal.
    void Printable(const LineField& field, const std::string& text)
    {
        if (const std::optional<char32_t> control = FindControlCharacter(text))
            Report(field,
                   engine::Format("holds the control character U+%04X; a text may hold no control character but "
                                  "the tab",
                                  static_cast<unsigned>(*control)),
                   engine::Format("zawiera znak sterujący U+%04X; tekst nie może zawierać znaków sterujących poza "
                                  "tabulatorem",
                                  static_cast<unsigned>(*control)));
    }

    // A wire's place, within the bounds of a cross-section; how high above the ground it must be is the
    // geometry's to tell.
    void Place(const LineField& field, const Position& at)
    {
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
            Report(field, "must be two finite numbers", "muszą to być dwie liczby skończone");
        else if (std::abs(at.x) > MaxDistanceFromAxis)
            Report(field, engine::Format("x = %g m lies more than %g m from the line axis", at.x, MaxDistanceFromAxis),
                   engine::Format("x = %g m leży dalej niż %g m od osi linii", at.x, MaxDistanceFromAxis));
        else if (at.y > MaxHeight)
            Report(field, engine::Format("y = %g m lies more than %g m above the ground", at.y, MaxHeight),
                   engine::Format("y = %g m leży wyżej niż %g m nad ziemią", at.y, MaxHeight));
    }

    void LineValues()
    {
        Printable({LineField::Part::Line, 0, "title"}, line_.title);
        const LineField height{LineField::Part::Line, 0, "height"};
        Finite(height, line_.height);
        if (line_.height < 0)
            Report(height, "must be 0 or more: the field is computed above the ground",
                   "musi być nie mniejsze od 0: pole oblicza się nad ziemią");
        AtMost(height, line_.height, MaxHeight);
        const LineField step{LineField::Part::Line, 0, "step"};
        if (Positive(step, line_.step))
            AtMost(step, line_.step, MaxStep);
        for (const double limit : line_.limits) {
            if (!Positive({LineField::Part::Line, 0, "limits"}, limit))
                break;
        }
        if (line_.circuits.empty())
            Report({}, "the line has no circuit: add a [[circuit]]", "linia nie ma toru: dodaj tor");
        else if (line_.circuits.size() > MaxCircuits)
            Report({LineField::Part::Circuit, MaxCircuits, ""},
                   engine::Format("a line has at most %i circuits", MaxCircuits),
                   engine::Format("linia ma najwyżej %i torów", MaxCircuits));
    }

    void CircuitValues(int c, const Circuit& circuit)
    {
        auto field = [c](const char* key) { return LineField{LineField::Part::Circuit, c, key}; };
        Printable(field("name"), circuit.name);
        Finite(field("voltage"), circuit.voltage);
        const bool radiusSound = Positive(field("radius"), circuit.radius);
        if (radiusSound)
            AtMost(field("radius"), circuit.radius, MaxRadius);
        if (circuit.bundle < 1 || circuit.bundle > MaxBundle)
            Report(field("bundle"), engine::Format("a bundle has 1 to %i wires", MaxBundle),
                   engine::Format("wiązka ma od 1 do %i przewodów", MaxBundle));
        else if (circuit.bundle > 1 && Positive(field("spacing"), circuit.spacing) && radiusSound &&
                 !(circuit.spacing > 2 * circuit.radius))
            Report(field("spacing"), "the wires of the bundle touch: the spacing must be more than twice the radius",
                   "przewody wiązki stykają się: odstęp musi być większy od dwóch promieni");
        else if (circuit.bundle > 1)
            AtMost(field("spacing"), circuit.spacing, MaxSpacing);
        for (int p = 0; p < PhaseCount; ++p)
            Place(field(p == 0 ? "A" : p == 1 ? "B" : "C"), circuit.positions[static_cast<std::size_t>(p)]);
        OverWireLimit(field("bundle"), PhaseCount * (circuit.bundle > 0 ? circuit.bundle : 0));
    }

    void EarthWireValues(int e, const EarthWire& earth)
    {
        auto field = [e](const char* key) { return LineField{LineField::Part::EarthWire, e, key}; };
        Place(field("position"), earth.position);
        if (Positive(field("radius"), earth.radius))
            AtMost(field("radius"), earth.radius, MaxRadius);
        OverWireLimit(field("position"), 1);
    }

    // Counts the wires in the order of the file and reports the field where the count passes MaxWires.
    void OverWireLimit(const LineField& field, int wires)
    {
        const bool wasOver = wireCount_ > MaxWires;
        wireCount_ += wires;
        if (!wasOver && wireCount_ > MaxWires)
            Report(field, engine::Format("the line has more than %i wires", MaxWires),
                   engine::Format("linia ma więcej niż %i przewodów", MaxWires));
    }

    static LineField FieldOf(const WireSource& source)
    {
        if (source.circuit < 0)
            return {LineField::Part::EarthWire, source.index, "position"};
        return {LineField::Part::Circuit, source.circuit, std::string(1, PhaseName(source.index))};
    }

    // "tor 2, faza B", "przewód odgromowy 1".
    static std::string PolishWireName(const WireSource& source)
    {
        if (source.circuit < 0)
            return engine::Format("przewód odgromowy %i", source.index + 1);
        return engine::Format("tor %i, faza %c", source.circuit + 1, PhaseName(source.index));
    }

    // Each wire above the ground, apart from every wire of another bundle, and clear of every calculation
    // point; a problem is reported once per field.
    void Geometry()
    {
        const LineWires wires = BuildWires(line_);
        const engine::ConductorSystem& system = wires.system;
        std::vector<LineField> reported;
        auto reportOnce = [&](const LineField& field, std::string reason, std::string reasonPolish) {
            for (const LineField& done : reported)
                if (done == field)
                    return;
            reported.push_back(field);
            Report(field, std::move(reason), std::move(reasonPolish));
        };
        for (int i = 1; i <= system.size(); ++i) {
            const engine::Conductor& wire = system(i);
            const WireSource& source = wires.sources[static_cast<std::size_t>(i - 1)];
            if (wire.y <= wire.r)
                reportOnce(FieldOf(source),
                           engine::Format("a wire at or below the ground (y = %g m, radius %g m)", wire.y, wire.r),
                           engine::Format("przewód na ziemi lub pod nią (y = %g m, promień %g m)", wire.y, wire.r));
            for (int j = 1; j < i; ++j) {
                const engine::Conductor& other = system(j);
                const WireSource& otherSource = wires.sources[static_cast<std::size_t>(j - 1)];
                const bool sameBundle = otherSource.circuit == source.circuit && otherSource.index == source.index;
                if (!sameBundle && std::hypot(wire.x - other.x, wire.y - other.y) <= wire.r + other.r)
                    reportOnce(FieldOf(source),
                               std::string("a wire touches or overlaps a wire of ").append(FieldName(FieldOf(otherSource))),
                               std::string("przewód dotyka przewodu: ").append(PolishWireName(otherSource)));
            }
            for (int k = 1; k <= engine::ProfilePointCount; ++k) {
                const double x = engine::ProfileX(k, line_.step);
                if (std::hypot(wire.x - x, wire.y - line_.height) <= wire.r) {
                    reportOnce(FieldOf(source),
                               engine::Format("the calculation point x = %g m at the height %g m lies inside a wire", x,
                                              line_.height),
                               engine::Format("punkt obliczeń x = %g m na wysokości %g m leży wewnątrz przewodu", x,
                                              line_.height));
                    break;
                }
            }
        }
    }

    const Line& line_;
    std::vector<LineProblem> problems_;
    int wireCount_ = 0;
};

}  // namespace

std::vector<LineProblem> CheckLine(const Line& line)
{
    return Checker(line).Run();
}

std::string FieldName(const LineField& field)
{
    const std::string key = field.key.empty() ? "" : ", " + field.key;
    switch (field.part) {
    case LineField::Part::Line:
        return field.key;
    case LineField::Part::Circuit:
        return engine::Format("circuit %i", field.index + 1) + key;
    case LineField::Part::EarthWire:
        return engine::Format("earth wire %i", field.index + 1) + key;
    }
    return field.key;
}

std::string ProblemText(const LineProblem& problem)
{
    const std::string name = FieldName(problem.field);
    return name.empty() ? problem.reason : name + ": " + problem.reason;
}

}  // namespace line
