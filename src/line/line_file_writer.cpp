#include <cstdlib>

#include "engine/format.h"
#include "line/line_file.h"

namespace line {
namespace {

// The shortest text of 15 to 17 significant digits that reads back as the same double. "%g" writes a
// whole number of 15 digits or more with an exponent, so TOML never reads one as an integer too large
// for it; infinities and NaN come out as inf and nan, as TOML writes them.
std::string Number(double value)
{
    for (const char* format : {"%.15g", "%.16g"}) {
        const std::string text = engine::Format(format, value);
        if (std::strtod(text.c_str(), nullptr) == value)
            return text;
    }
    return engine::Format("%.17g", value);
}

// A TOML basic string: quotes, backslashes and control characters escaped, everything else as it is.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (byte < 0x20 || byte == 0x7F)
            quoted += engine::Format("\\u%04X", byte);
        else
            quoted += c;
    }
    return quoted + "\"";
}

// Appended, not "[" + …: g++ 12 at -O3 takes that for an overlapping copy.
std::string Pair(Position at)
{
    std::string pair = "[";
    pair.append(Number(at.x)).append(", ").append(Number(at.y)).append("]");
    return pair;
}

}  // namespace

std::string LineFileText(const Line& line)
{
    std::string text = "format = 1\n";
    if (!line.title.empty())
        text += "title = " + Quoted(line.title) + "\n";
    text += "height = " + Number(line.height) + "\n";
    text += "step = " + Number(line.step) + "\n";
    if (line.limits != DefaultLimits) {
        text += "limits = [";
        for (std::size_t i = 0; i < line.limits.size(); ++i)
            text += (i > 0 ? ", " : "") + Number(line.limits[i]);
        text += "]\n";
    }
    for (const Circuit& circuit : line.circuits) {
        text += "\n[[circuit]]\n";
        if (!circuit.name.empty())
            text += "name = " + Quoted(circuit.name) + "\n";
        text += "voltage = " + Number(circuit.voltage) + "\n";
        text += "radius = " + Number(circuit.radius) + "\n";
        if (circuit.bundle != 1)
            text += engine::Format("bundle = %i\n", circuit.bundle);
        // A spacing the line has is kept, also while its bundle is a single wire.
        if (circuit.bundle != 1 || circuit.spacing != 0.0)
            text += "spacing = " + Number(circuit.spacing) + "\n";
        for (int p = 0; p < PhaseCount; ++p)
            text += std::string(1, PhaseName(p)) + " = " + Pair(circuit.positions[static_cast<std::size_t>(p)]) + "\n";
    }
    for (const EarthWire& earth : line.earthWires) {
        text += "\n[[earth_wire]]\n";
        text += "position = " + Pair(earth.position) + "\n";
        text += "radius = " + Number(earth.radius) + "\n";
    }
    return text;
}

engine::SaveOutcome WriteLineFile(const std::filesystem::path& path, const Line& line)
{
    return engine::SaveReportFile(path, LineFileText(line));
}

}  // namespace line
