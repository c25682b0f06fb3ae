#include "line/line_report.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/format.h"
#include "engine/magnetic_field.h"
#include "engine/report.h"
#include "engine/report_header.h"
#include "engine/windows1250.h"
#include "line/calculation_range.h"
#include "line/height_span_report.h"
#include "line/line_limits.h"
#include "line/surface_report.h"

namespace line {
namespace {

using engine::Format;

engine::Point At(Position p)
{
    return {p.x, p.y};
}

std::string Header(const Line& line)
{
    std::string text = "LINIA WŁASNA" + (line.title.empty() ? "" : " - " + line.title) + "\r\n\r\n";
    text += Format("Liczba torów = %i\r\n\r\n", static_cast<int>(line.circuits.size()));
    for (std::size_t c = 0; c < line.circuits.size(); ++c) {
        const Circuit& circuit = line.circuits[c];
        text += Format("Tor nr %i", static_cast<int>(c + 1)) + (circuit.name.empty() ? "" : " - " + circuit.name) +
                "\r\n";
        text += Format("Znamionowe napięcie międzyfazowe toru = %g [kV]\r\n", circuit.voltage);
        if (HasCurrents(line))
            text += Format("Prąd fazowy toru (skuteczny) = %g [A]\r\n"
                           "Kąt opóźnienia prądu względem napięcia fazowego = %g [°]\r\n",
                           circuit.current.value_or(0.0), circuit.currentAngle);
        text += "\r\n";
        text += engine::BundleCountBlock(circuit.bundle);
        if (circuit.bundle > 1)
            text += Format("Odstęp przewodów w wiązce = %f\r\n", circuit.spacing);
        text += engine::PhaseCoordinatesBlock(At(circuit.positions[0]), At(circuit.positions[1]),
                                              At(circuit.positions[2]));
        text += engine::PhaseRadiusLine(circuit.radius) + "\r\n";
    }
    if (!line.earthWires.empty()) {
        text += "Przewody odgromowe\r\n";
        for (const EarthWire& earth : line.earthWires)
            text += engine::EarthWireCoordinates(At(earth.position)) +
                    Format("Promień przewodu odgromowego = %f [m]\r\n", earth.radius);
        text += "\r\n";
    }
    text += CalculationHeightLine(line) +
            Format("Przyjęta odległość między punktami obliczeniowymi x = %f [m]\r\n\r\n", CalculationStep(line));
    return text;
}

std::string PeakLine(const char* quantity, const Peak& peak)
{
    return Format("%s = %f [kV/m] przy x = %.2f [m]\r\n", quantity, peak.value, peak.x);
}

// For each limit its value, what it is in brackets, and what `values` say of it: the stretches of x
// where they exceed it. `describe` gives the value and the brackets' words.
template <typename Describe>
std::string LimitLines(const std::vector<double>& limits, const Profile& values, const Profile& x, Describe describe)
{
    std::string text;
    for (const double limit : limits) {
        text += describe(limit) + ": " + LimitVerdict(values, x, limit, LimitWords::Report) + "\r\n";
    }
    return text;
}

std::string PeaksAndLimits(const Line& line, const LineCase& given)
{
    std::string text = "\r\n\r\nNajwiększe natężenie pola\r\n\r\n";
    text += PeakLine("|Ey|", given.largestEy) + PeakLine("|E|", given.largestE);
    if (line.limits.empty())
        return text;
    text += "\r\n\r\nPrzekroczenia granic natężenia pola |E|\r\n\r\n";
    return text + LimitLines(line.limits, given.E, given.profile.x, [](double limit) {
               const std::string meaning = LimitMeaning(limit);
               return Format("%g [kV/m]", limit) + (meaning.empty() ? "" : " (" + meaning + ")");
           });
}

// The flux density at every point, after the electric field's table; with a span of heights, each point's
// height.
std::string MagneticSection(const Line& line, const MagneticCase& magnetic)
{
    return std::string("\r\n\r\nSkładowe wektora indukcji magnetycznej (prądy indukowane w przewodach odgromowych "
                       "pominięto, ziemia nie przewodzi prądu powrotnego)\r\n\r\n")
        .append(MagneticRows(magnetic.profile, line.heights.empty() ? nullptr : &magnetic.heightOfB));
}

std::string MagneticPeakAndLimits(const Line& line, const MagneticCase& magnetic)
{
    const Peak& peak = magnetic.largestB;
    std::string text = "\r\n\r\nNajwiększa indukcja magnetyczna\r\n\r\n";
    text += Format("|B| = %f [µT] przy x = %.2f [m] (H = %f [A/m])\r\n", peak.value, peak.x,
                   engine::FieldStrengthOf(peak.value));
    if (line.magneticLimits.empty())
        return text;
    text += "\r\n\r\nPrzekroczenia granic indukcji magnetycznej |B|\r\n\r\n";
    return text + LimitLines(line.magneticLimits, magnetic.profile.B, magnetic.profile.x, [](double limit) {
               const std::string meaning = MagneticLimitMeaning(limit);
               return Format("%g [µT] (H = %.1f [A/m]", limit, engine::FieldStrengthOf(limit)) +
                      (meaning.empty() ? "" : ", " + meaning) + ")";
           });
}

void AppendPhasingText(std::string& text, const Phasing& phasing)
{
    // Each circuit's ", tor N: A B C" written into a buffer and appended at once: this runs for every
    // circuit of every result.
    for (std::size_t c = 0; c < phasing.size(); ++c) {
        char part[48];
        char* at = part;
        if (c > 0) {
            *at++ = ',';
            *at++ = ' ';
        }
        for (const char letter : std::string_view("tor "))
            *at++ = letter;
        at = std::to_chars(at, part + sizeof part - 1 - 2 * PhaseCount, c + 1).ptr;
        *at++ = ':';
        for (const int phase : phasing[c]) {
            *at++ = ' ';
            *at++ = PhaseName(phase);
        }
        text.append(part, static_cast<std::size_t>(at - part));
    }
}

// One result of a ranking: its largest |E| (and B) where it lies, and its phasing; appended to the
// ranking's text, as every part of the line is, without a string of its own. The numbers are put together
// in a buffer and appended at once: this runs for every result, twice for a line with currents.
void AppendRankedLine(std::string& text, int rank, const PhasingResult& result, bool byB)
{
    constexpr std::size_t Words = 96;  // the words around the numbers and the rank: some 70 bytes
    char head[4 * engine::FixedTextRoom + Words];
    char* at = head;
    const auto put = [&at](std::string_view words) { at = std::copy(words.begin(), words.end(), at); };
    const auto putE = [&] {
        put("|E| = ");
        at = engine::WriteFixed(at, result.largestE.value, 6);
        put(" [kV/m] przy x = ");
        at = engine::WriteFixed(at, result.largestE.x, 2);
        put(" [m]");
    };
    const auto putB = [&] {
        if (!result.largestB)
            return;
        put("|B| = ");
        at = engine::WriteFixed(at, result.largestB->value, 6);
        put(" [µT] przy x = ");
        at = engine::WriteFixed(at, result.largestB->x, 2);
        put(" [m]");
    };
    at = std::to_chars(at, at + 12, rank).ptr;
    put(". ");
    if (byB) {
        putB();
        put(", ");
        putE();
    } else {
        putE();
        if (result.largestB) {
            put(", ");
            putB();
        }
    }
    put(": ");
    text.append(head, static_cast<std::size_t>(at - head));
    AppendPhasingText(text, result.phasing);
    if (result.equals > 1)
        engine::AppendFormat(text, " (i %i równoważnych)", result.equals - 1);
    if (result.includesGiven)
        text += " - kolejność podana";
    text += "\r\n";
}

// A ranking's best and worst by `quantity`, whose largest value `largest` gives; nothing for no ranking.
template <typename Largest>
std::string BestAndWorst(const std::vector<PhasingResult>& ranked, bool byB, const char* quantity, Largest largest)
{
    if (ranked.empty())
        return "";
    return "Najlepsza: " + PhasingText(ranked.front().phasing) + ", " + quantity +
           Format(" = %f [", largest(ranked.front())) + (byB ? "µT" : "kV/m") + "]\r\n" +
           "Najgorsza: " + PhasingText(ranked.back().phasing) + ", " + quantity +
           Format(" = %f [", largest(ranked.back())) + (byB ? "µT" : "kV/m") + "]\r\n";
}

double LargestE(const PhasingResult& result)
{
    return result.largestE.value;
}

double LargestB(const PhasingResult& result)
{
    return result.largestB->value;
}

// A ranking's results, then its best and worst, appended to `text`.
template <typename Largest>
void AppendRanking(std::string& text, const std::vector<PhasingResult>& ranked, bool byB, const char* quantity,
                   Largest largest)
{
    for (std::size_t r = 0; r < ranked.size(); ++r)
        AppendRankedLine(text, static_cast<int>(r + 1), ranked[r], byB);
    if (!ranked.empty())
        text += "\r\n" + BestAndWorst(ranked, byB, quantity, largest);
}

// The comparison of phasings appended to the report's `text`, with room made for its rankings at once.
void AppendRankedPhasings(std::string& text, const Line& line, const PhasingComparison& phasings)
{
    // A ranked line holds some 70 bytes of numbers and words, and 17 for each circuit's order.
    const std::size_t rankedLines = phasings.ranked.size() + phasings.rankedByB.size();
    text.reserve(text.size() + 1024 + rankedLines * (80 + 17 * line.circuits.size()));
    text += "\r\n\r\nPorównanie kolejności faz (fazy na pozycjach A, B, C każdego toru)\r\n\r\n";
    text += Format("Porównano %i kolejności faz", phasings.phasingCount);
    if (static_cast<int>(line.circuits.size()) > phasings.variedCircuits)
        text += Format(" torów od 1 do %i (pozostałe tory jak podano)", phasings.variedCircuits);
    text += Format(", różnych wyników: %i, od najmniejszego największego |E|:\r\n\r\n",
                   static_cast<int>(phasings.ranked.size()));
    AppendRanking(text, phasings.ranked, false, "|E|", LargestE);
    if (phasings.rankedByB.empty())
        return;
    text += "\r\n\r\nTe same wyniki od najmniejszego największego |B|:\r\n\r\n";
    AppendRanking(text, phasings.rankedByB, true, "|B|", LargestB);
}

// The report's closing sections (the largest fields and the limits' stretches), without the blank lines
// that set them apart in the report from the tables before them.
std::string Closing(const Line& line, const LineCase& given)
{
    std::string text = PeaksAndLimits(line, given);
    if (given.magnetic)
        text += MagneticPeakAndLimits(line, *given.magnetic);
    text.erase(0, text.find_first_not_of("\r\n"));
    return text;
}

}  // namespace

std::string ResultsSummary(const Line& line, const LineCase& given, const PhasingComparison* phasings)
{
    std::string text = Closing(line, given);
    if (phasings) {
        text += "\r\n\r\nPorównanie kolejności faz (cała lista w raporcie)\r\n\r\n";
        text += BestAndWorst(phasings->ranked, false, "|E|", LargestE);
        if (!phasings->rankedByB.empty())
            text += "\r\nWedług |B|:\r\n" + BestAndWorst(phasings->rankedByB, true, "|B|", LargestB);
    }
    return engine::Utf8ToWindows1250(text);
}

std::string PhasingText(const Phasing& phasing)
{
    std::string text;
    AppendPhasingText(text, phasing);
    return text;
}

std::string LineReport(const Line& line, const LineCase& given, const PhasingComparison* phasings)
{
    const LineWires wires = BuildWires(line);
    std::string text =
        line.heights.empty()
            ? engine::ResultReport(Header(line), wires.system, engine::ConductorFormat::Full, given.V, given.q,
                                   given.profile)
            : Header(line) + engine::ConductorSection(wires.system, engine::ConductorFormat::Full) +
                  engine::PotentialSection(wires.system, given.V) + engine::ChargeSection(wires.system, given.q) +
                  FieldSectionAtHeights(given.profile, given.heightOfE);
    if (given.magnetic)
        text += MagneticSection(line, *given.magnetic);
    text += PeaksAndLimits(line, given);
    if (given.magnetic)
        text += MagneticPeakAndLimits(line, *given.magnetic);
    if (phasings)
        AppendRankedPhasings(text, line, *phasings);
    if (line.surfaceFactor || line.airDensity)
        text += SurfaceFieldSection(line, ComputeSurfaceField(line, wires, given));
    return engine::Utf8ToWindows1250(text);
}

}  // namespace line
