#include "line/line_report.h"

#include "engine/format.h"
#include "engine/report.h"
#include "engine/report_header.h"
#include "engine/windows1250.h"
#include "line/line_limits.h"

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
        text += Format("Znamionowe napięcie międzyfazowe toru = %g [kV]\r\n\r\n", circuit.voltage);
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
    text += Format("Natężenie pola zostało obliczone na wysokości = %g [m]\r\n"
                   "Przyjęta odległość między punktami obliczeniowymi x = %f [m]\r\n\r\n",
                   line.height, line.step);
    return text;
}

std::string PeakLine(const char* quantity, const Peak& peak)
{
    return Format("%s = %f [kV/m] przy x = %.2f [m]\r\n", quantity, peak.value, peak.x);
}

std::string PeaksAndLimits(const Line& line, const LineCase& given)
{
    std::string text = "\r\n\r\nNajwiększe natężenie pola\r\n\r\n";
    text += PeakLine("|Ey|", given.largestEy) + PeakLine("|E|", given.largestE);
    if (line.limits.empty())
        return text;
    text += "\r\n\r\nPrzekroczenia granic natężenia pola |E|\r\n\r\n";
    for (const double limit : line.limits) {
        const std::string meaning = LimitMeaning(limit);
        text += Format("%g [kV/m]", limit) + (meaning.empty() ? "" : " (" + meaning + ")") + ": ";
        text += LimitVerdict(given.E, given.profile.x, limit, LimitWords::Report) + "\r\n";
    }
    return text;
}

std::string RankedPhasings(const Line& line, const PhasingComparison& phasings)
{
    std::string text = "\r\n\r\nPorównanie kolejności faz (fazy na pozycjach A, B, C każdego toru)\r\n\r\n";
    text += Format("Porównano %i kolejności faz", phasings.phasingCount);
    if (static_cast<int>(line.circuits.size()) > phasings.variedCircuits)
        text += Format(" torów od 1 do %i (pozostałe tory jak podano)", phasings.variedCircuits);
    text += Format(", różnych wyników: %i, od najmniejszego największego |E|:\r\n\r\n",
                   static_cast<int>(phasings.ranked.size()));
    for (std::size_t r = 0; r < phasings.ranked.size(); ++r) {
        const PhasingResult& result = phasings.ranked[r];
        text += Format("%i. |E| = %f [kV/m] przy x = %.2f [m]: ", static_cast<int>(r + 1), result.largestE.value,
                       result.largestE.x) +
                PhasingText(result.phasing);
        if (result.equals > 1)
            text += Format(" (i %i równoważnych)", result.equals - 1);
        if (result.includesGiven)
            text += " - kolejność podana";
        text += "\r\n";
    }
    if (!phasings.ranked.empty()) {
        const PhasingResult& best = phasings.ranked.front();
        const PhasingResult& worst = phasings.ranked.back();
        text += "\r\nNajlepsza: " + PhasingText(best.phasing) + Format(", |E| = %f [kV/m]\r\n", best.largestE.value);
        text += "Najgorsza: " + PhasingText(worst.phasing) + Format(", |E| = %f [kV/m]\r\n", worst.largestE.value);
    }
    return text;
}

}  // namespace

std::string PhasingText(const Phasing& phasing)
{
    std::string text;
    for (std::size_t c = 0; c < phasing.size(); ++c) {
        text += Format("%stor %i:", c > 0 ? ", " : "", static_cast<int>(c + 1));
        for (const int phase : phasing[c])
            text += std::string(" ") + PhaseName(phase);
    }
    return text;
}

std::string LineReport(const Line& line, const LineCase& given, const PhasingComparison* phasings)
{
    std::string text = engine::ResultReport(Header(line), BuildWires(line).system, engine::ConductorFormat::Full,
                                            given.V, given.q, given.profile);
    text += PeaksAndLimits(line, given);
    if (phasings)
        text += RankedPhasings(line, *phasings);
    return engine::Utf8ToWindows1250(text);
}

}  // namespace line
