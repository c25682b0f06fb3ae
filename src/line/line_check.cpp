/*
 * Tests a line's values field by field and gathers each problem with an English and a Polish
 * reason. The line's own values come first, then circuits, then earth wires, with the wires
 * counted on the way; where the wires lie is tested last, and only if nothing was found before.
 * The list and the count live in the checker, so one checker serves one run. Separate functions
 * turn a field or a problem into English text.
 */
#include "line/line_check.h"

#include <cmath>
#include <cstddef>

#include "engine/field.h"
#include "engine/format.h"
#include "line/line_wires.h"

namespace line {
namespace {

class Checker {
public:
    explicit Checker(const Line& line) : line_(line) {}

    // Circuits come before earth wires because both add to wireCount_, and the field blamed for
    // too many wires depends on that order. The list is moved out, so a checker is run once.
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
        // NaN would slip through the value <= 0 test, so finiteness is tested first, and a value
        // gets one message at most.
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

    void LineValues()
    {
        Finite({LineField::Part::Line, 0, "height"}, line_.height);
        Positive({LineField::Part::Line, 0, "step"}, line_.step);
        // One message is enough for the whole list, since its numbers share the field "limits".
        for (const double limit : line_.limits) {
            if (!Positive({LineField::Part::Line, 0, "limits"}, limit))
                break;
        }
        // The empty field stands for the line as a whole. For too many circuits the index
        // MaxCircuits, counted from 0, is the first one in excess: with eight allowed, FieldName
        // makes it "circuit 9".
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
        Finite(field("voltage"), circuit.voltage);
        const bool radiusSound = Positive(field("radius"), circuit.radius);
        // A single wire's spacing is not looked at. Positive stands before radiusSound so that a
        // bad spacing is reported even beside a bad radius; comparing the two needs both sound.
        // With a radius of 0.014 m, a spacing of 0.028 m is refused and 0.4 m passes.
        if (circuit.bundle < 1 || circuit.bundle > MaxBundle)
            Report(field("bundle"), engine::Format("a bundle has 1 to %i wires", MaxBundle),
                   engine::Format("wiązka ma od 1 do %i przewodów", MaxBundle));
        else if (circuit.bundle > 1 && Positive(field("spacing"), circuit.spacing) && radiusSound &&
                 !(circuit.spacing > 2 * circuit.radius))
            Report(field("spacing"), "the wires of the bundle touch: the spacing must be more than twice the radius",
                   "przewody wiązki stykają się: odstęp musi być większy od dwóch promieni");
        for (int p = 0; p < PhaseCount; ++p) {
            const Position& at = circuit.positions[static_cast<std::size_t>(p)];
            if (!std::isfinite(at.x) || !std::isfinite(at.y))
                Report(field(p == 0 ? "A" : p == 1 ? "B" : "C"), "must be two finite numbers",
                       "muszą to być dwie liczby skończone");
        }
        // A bundle below 1, already reported, adds no wires instead of lowering the count.
        OverWireLimit(field("bundle"), PhaseCount * (circuit.bundle > 0 ? circuit.bundle : 0));
    }

    void EarthWireValues(int e, const EarthWire& earth)
    {
        auto field = [e](const char* key) { return LineField{LineField::Part::EarthWire, e, key}; };
        if (!std::isfinite(earth.position.x) || !std::isfinite(earth.position.y))
            Report(field("position"), "must be two finite numbers", "muszą to być dwie liczby skończone");
        Positive(field("radius"), earth.radius);
        OverWireLimit(field("position"), 1);
    }

    // Counts the wires in the order of the file and reports the field where the count passes MaxWires.
    void OverWireLimit(const LineField& field, int wires)
    {
        // Only the field that carries the count past the limit is reported; later ones stay
        // silent. With a limit of 120 and eight wires per phase, five circuits give 5 × 24 = 120
        // and pass, and the sixth brings 144 and is named.
        const bool wasOver = wireCount_ > MaxWires;
        wireCount_ += wires;
        if (!wasOver && wireCount_ > MaxWires)
            Report(field, engine::Format("the line has more than %i wires", MaxWires),
                   engine::Format("linia ma więcej niż %i przewodów", MaxWires));
    }

    // Leads from a wire back to the field that placed it. A negative circuit marks an earth wire;
    // the wires of one phase's bundle share a single position key.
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
        // The first problem found for a field wins, so the other wires of a bundle do not repeat
        // it, and a wire at the ground is not also reported for touching another.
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
            // Each pair is met once, and the later wire gets the message, which names the earlier
            // one. Wires of one bundle are skipped because CircuitValues has compared their
            // spacing with the radius. Radii of 0.014 m and 0.008 m need centres more than 0.022 m
            // apart.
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
                    // Further points inside this wire would lead to the same field and be dropped,
                    // so the search ends here.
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

// An empty key leaves just the table's name; for the line itself it leaves an empty text, on which
// ProblemText drops the colon.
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
