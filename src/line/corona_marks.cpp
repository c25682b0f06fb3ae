/*
 * Reduces the gradients of single wires to one mark per phase position, then puts the marks into a
 * sentence.
 */
#include "line/corona_marks.h"

#include <algorithm>

#include "engine/format.h"

namespace line {

std::vector<CoronaMark> NearCorona(const SurfaceField& field, double share)
{
    std::vector<CoronaMark> marks;
    for (const WireSurfaceField& wire : field.wires) {
        // With a share of 0.9 and an onset of 18.05 kV/cm the limit is 16.245, so a wire at 17.20
        // is marked.
        const double onset = field.circuits[static_cast<std::size_t>(wire.circuit)].onset;
        // Negated so that a gradient that is not a number is skipped too; one exactly at the limit
        // counts.
        if (!(wire.gradient >= share * onset))
            continue;
        const WirePick position{WirePick::Kind::Phase, wire.circuit, wire.phase};
        // The wires of a bundle share one position, so a later wire can only raise the gradient of
        // the mark already made.
        const auto known = std::find_if(marks.begin(), marks.end(), [&](const CoronaMark& mark) { return mark.position == position; });
        if (known != marks.end())
            known->gradient = std::max(known->gradient, wire.gradient);
        else
            marks.push_back({position, wire.gradient, onset});
    }
    // Marks arise in the order of the field's wires; sorting by circuit and then phase makes the
    // result independent of it.
    std::sort(marks.begin(), marks.end(), [](const CoronaMark& a, const CoronaMark& b) {
        return a.position.index != b.position.index ? a.position.index < b.position.index : a.position.phase < b.position.phase;
    });
    return marks;
}

std::string CoronaWords(const std::vector<CoronaMark>& marks, double share)
{
    if (marks.empty())
        return "";
    std::string words = engine::Format("Blisko progu ulotu (co najmniej %g %% progu): ", share * 100);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const CoronaMark& mark = marks[i];
        words.append(i == 0 ? "" : "; ")
            .append(engine::Format("Tor %i, faza %c %.2f kV/cm, %.0f %% progu %.2f kV/cm", mark.position.index + 1,
                                   PhaseName(mark.position.phase), mark.gradient, mark.gradient / mark.onset * 100,
                                   mark.onset));
    }
    return words.append(".");
}

}  // namespace line
