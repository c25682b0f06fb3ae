#include "line/line_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/field.h"
#include "engine/format.h"
#include "line/calculation_heights.h"
#include "line/calculation_range.h"
#include "line/control_characters.h"
#include "line/line_keys.h"
#include "line/line_wires.h"

namespace line {
namespace {

// Whether two points dx, dy apart lie at most `reach` apart, decided as hypot(dx, dy) <= reach decides.
bool WithinReach(double dx, double dy, double reach)
{
    // dx² + dy² and reach² each carry a rounding of a few parts in 10¹⁶ and hypot one of its last bit; where
    // the squares lie further apart than that, they decide as hypot would. Squares of a reach below 1e-150
    // would lose digits to underflow, and are left to hypot.
    constexpr double Margin = 1e-9;
    if (reach > 1e-150) {
        const double squared = dx * dx + dy * dy;
        const double reachSquared = reach * reach;
        if (squared > reachSquared * (1 + Margin))
            return false;
        if (squared < reachSquared * (1 - Margin))
            return true;
    }
    return std::hypot(dx, dy) <= reach;
}

class Checker {
public:
    explicit Checker(const Line& line) : line_(line) {}

    std::vector<LineProblem> Run()
    {
        Values(Table::Line, 0, std::span<const LineKey<Line>>(LineKeys), line_);
        HeightSpan();
        if (line_.circuits.empty())
            Report({}, "the line has no circuit: add a [[" + std::string(TableName(Table::Circuit)) + "]]",
                   "linia nie ma toru: dodaj tor");
        else if (line_.circuits.size() > MaxCircuits)
            Report({Table::Circuit, MaxCircuits, ""}, engine::Format("a line has at most %i circuits", MaxCircuits),
                   engine::Format("linia ma najwyżej %i torów", MaxCircuits));
        for (int c = 0; c < static_cast<int>(line_.circuits.size()); ++c) {
            const Circuit& circuit = line_.circuits[static_cast<std::size_t>(c)];
            Values(Table::Circuit, c, std::span<const LineKey<Circuit>>(CircuitKeys), circuit);
            OverWireLimit({Table::Circuit, c, std::string(BundleKey)}, CircuitWireCount(circuit));
        }
        for (int e = 0; e < static_cast<int>(line_.earthWires.size()); ++e) {
            Values(Table::EarthWire, e, std::span<const LineKey<EarthWire>>(EarthWireKeys),
                   line_.earthWires[static_cast<std::size_t>(e)]);
            OverWireLimit({Table::EarthWire, e, std::string(EarthWirePositionKey)}, 1);
        }
        // The wires' places are only looked at once every value that builds them is sound.
        if (problems_.empty())
            Geometry();
        return std::move(problems_);
    }

private:
    static constexpr std::string_view BundleKey = KeyOf<Circuit>(CircuitKeys, &Circuit::bundle)->name;
    static constexpr std::string_view EarthWirePositionKey = KeyOf<EarthWire>(EarthWireKeys, &EarthWire::position)->name;

    void Report(LineField field, std::string reason, std::string reasonPolish,
                std::optional<int> coordinate = std::nullopt)
    {
        problems_.push_back({std::move(field), std::move(reason), std::move(reasonPolish), coordinate});
    }

    void Report(LineField field, const Reason& reason)
    {
        Report(std::move(field), std::string(reason.english), std::string(reason.polish));
    }

    // Each key's value in the order of the keys; a bundle's measure only where the bundle has more than one
    // wire, and a bundle of a number of wires the check refuses has none.
    template <class Owner>
    void Values(Table table, int index, std::span<const LineKey<Owner>> keys, const Owner& owner)
    {
        for (const LineKey<Owner>& key : keys) {
            const LineField field{table, index, std::string(key.name)};
            if constexpr (std::is_same_v<Owner, Circuit>) {
                if (key.presence == Presence::Bundled) {
                    if (owner.bundle > 1 && owner.bundle <= MaxBundle)
                        BundleMeasure(field, key.bounds, *std::get<const double*>(ValueIn(owner, key)), owner);
                    continue;
                }
            }
            std::visit(Overloaded{[&](const std::string* text) { Printable(field, *text); },
                                  [&](const double* number) { InBounds(field, *number, key.bounds); },
                                  [&](const int* whole) { InBounds(field, *whole, key.bounds); },
                                  [&](const Position* at) { Place(field, *at); },
                                  [&](const std::vector<double>* numbers) {
                                      for (const double number : *numbers)
                                          if (!InBounds(field, number, key.bounds))
                                              break;
                                  },
                                  [&](const std::optional<double>* number) {
                                      if (number->has_value())
                                          InBounds(field, **number, key.bounds);
                                  }},
                       ValueIn(owner, key));
        }
    }

    // A finite number within the bounds; false, with the problem reported, otherwise.
    bool InBounds(const LineField& field, double value, const Bounds& bounds)
    {
        if (!std::isfinite(value))
            Report(field, "must be a finite number", "musi być liczbą skończoną");
        else if (value < bounds.least || (bounds.leastRefused && value == bounds.least))
            Report(field, bounds.belowLeast);
        else if (value > bounds.most)
            Report(field, bounds.aboveMost);
        else
            return true;
        return false;
    }

    // A span of heights, its ends each within their bounds already: two of them, the lower first, holding
    // at most MaxSpanHeights heights.
    void HeightSpan()
    {
        const std::vector<double>& heights = line_.heights;
        const LineField field{Table::Line, 0, std::string(HeightsKey)};
        if (heights.empty() || Reported(field))
            return;
        if (heights.size() != 2)
            Report(field, "must be [low, high], two heights in metres, such as [0.3, 2.0]",
                   "musi być parą [od, do], dwiema wysokościami w metrach, na przykład [0.3, 2.0]");
        else if (!(heights[0] < heights[1]))
            Report(field, "the first height must be below the second", "pierwsza wysokość musi być niższa od drugiej");
        else if (SpanHeightCount(heights[0], heights[1]) > MaxSpanHeights) {
            const double widest = static_cast<double>(MaxSpanHeights - 1) * HeightSpanStep;
            Report(field,
                   engine::Format("holds more than %zu heights %g m apart: a span may be at most %g m", MaxSpanHeights,
                                  HeightSpanStep, widest),
                   engine::Format("obejmuje więcej niż %zu wysokości co %g m: zakres może mieć najwyżej %g m",
                                  MaxSpanHeights, HeightSpanStep, widest));
        }
    }

    bool Reported(const LineField& field) const
    {
        for (const LineProblem& problem : problems_)
            if (problem.field == field)
                return true;
        return false;
    }

    // A bundle's spacing: within its bounds, and wide enough that the bundle's wires do not touch, where
    // its wires' radius is sound.
    void BundleMeasure(const LineField& field, const Bounds& bounds, double spacing, const Circuit& circuit)
    {
        const bool radiusSound = std::isfinite(circuit.radius) && circuit.radius > 0;
        if (std::isfinite(spacing) && spacing > bounds.least && radiusSound && !(spacing > 2 * circuit.radius))
            Report(field, "the wires of the bundle touch: the spacing must be more than twice the radius",
                   "przewody wiązki stykają się: odstęp musi być większy od dwóch promieni");
        else
            InBounds(field, spacing, bounds);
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

    // Counts the wires in the order of the file and reports the field where the count passes MaxWires.
    void OverWireLimit(const LineField& field, std::int64_t wires)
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
            return {Table::EarthWire, source.index, std::string(EarthWirePositionKey)};
        return {Table::Circuit, source.circuit,
                std::string(KeyOf<Circuit>(CircuitKeys, Phase{source.index})->name)};
    }

    // "tor 2, faza B", "przewód odgromowy 1".
    static std::string PolishWireName(const WireSource& source)
    {
        if (source.circuit < 0)
            return engine::Format("przewód odgromowy %i", source.index + 1);
        return engine::Format("tor %i, faza %c", source.circuit + 1, PhaseName(source.index));
    }

    // Each wire above the ground, apart from every wire of another bundle, and clear of every calculation
    // point; a problem is reported once per field. A wire on the ground is its y's fault.
    void Geometry()
    {
        constexpr int YCoordinate = 1;
        const LineWires wires = BuildWires(line_);
        const engine::ConductorSystem& system = wires.system;
        const double step = CalculationStep(line_);
        const std::vector<double> heights = CalculationHeights(line_);
        std::vector<LineField> reported;
        auto reportOnce = [&](const LineField& field, std::string reason, std::string reasonPolish,
                              std::optional<int> coordinate = std::nullopt) {
            for (const LineField& done : reported)
                if (done == field)
                    return;
            reported.push_back(field);
            Report(field, std::move(reason), std::move(reasonPolish), coordinate);
        };
        for (int i = 1; i <= system.size(); ++i) {
            const engine::Conductor& wire = system(i);
            const WireSource& source = wires.sources[static_cast<std::size_t>(i - 1)];
            if (wire.y <= wire.r)
                reportOnce(FieldOf(source),
                           engine::Format("a wire at or below the ground (y = %g m, radius %g m)", wire.y, wire.r),
                           engine::Format("przewód na ziemi lub pod nią (y = %g m, promień %g m)", wire.y, wire.r),
                           YCoordinate);
            for (int j = 1; j < i; ++j) {
                const engine::Conductor& other = system(j);
                const WireSource& otherSource = wires.sources[static_cast<std::size_t>(j - 1)];
                const bool sameBundle = otherSource.circuit == source.circuit && otherSource.index == source.index;
                if (!sameBundle && WithinReach(wire.x - other.x, wire.y - other.y, wire.r + other.r))
                    reportOnce(FieldOf(source),
                               std::string("a wire touches or overlaps a wire of ").append(FieldName(FieldOf(otherSource))),
                               std::string("przewód dotyka przewodu: ").append(PolishWireName(otherSource)));
            }
            InsideWire(wire, FieldOf(source), heights, step, reportOnce);
        }
    }

    // A calculation point inside the wire, at any of the calculation heights: the first is reported. The
    // points of one height lie on a line: a wire further from it than its radius, by more than any
    // rounding, holds none of them.
    template <class ReportOnce>
    static void InsideWire(const engine::Conductor& wire, const LineField& field, const std::vector<double>& heights,
                           double step, ReportOnce& reportOnce)
    {
        for (const double height : heights) {
            if (std::abs(wire.y - height) > wire.r * (1 + 1e-6))
                continue;
            for (int k = 1; k <= engine::ProfilePointCount; ++k) {
                const double x = engine::ProfileX(k, step);
                if (WithinReach(wire.x - x, wire.y - height, wire.r)) {
                    reportOnce(field,
                               engine::Format("the calculation point x = %g m at the height %g m lies inside a wire", x,
                                              height),
                               engine::Format("punkt obliczeń x = %g m na wysokości %g m leży wewnątrz przewodu", x,
                                              height));
                    return;
                }
            }
        }
    }

    const Line& line_;
    std::vector<LineProblem> problems_;
    std::int64_t wireCount_ = 0;
};

}  // namespace

std::vector<LineProblem> CheckLine(const Line& line)
{
    return Checker(line).Run();
}

namespace {

// `field` named with the words `circuit` and `earthWire` for its table, counted from 1.
std::string NameOf(const LineField& field, const char* circuit, const char* earthWire)
{
    const std::string key = field.key.empty() ? "" : ", " + field.key;
    switch (field.part) {
    case Table::Line:
        return field.key;
    case Table::Circuit:
        return engine::Format("%s %i", circuit, field.index + 1) + key;
    case Table::EarthWire:
        return engine::Format("%s %i", earthWire, field.index + 1) + key;
    }
    return field.key;
}

}  // namespace

std::string FieldName(const LineField& field)
{
    return NameOf(field, "circuit", "earth wire");
}

std::string PolishFieldName(const LineField& field)
{
    return NameOf(field, "tor", "przewód odgromowy");
}

std::string ProblemText(const LineProblem& problem, Language language)
{
    const bool polish = language == Language::Polish;
    const std::string name = polish ? PolishFieldName(problem.field) : FieldName(problem.field);
    const std::string& reason = polish ? problem.reasonPolish : problem.reason;
    return name.empty() ? reason : std::string(name).append(": ").append(reason);
}

}  // namespace line
