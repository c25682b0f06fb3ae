#include <cstdlib>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/format.h"
#include "line/line_file.h"
#include "line/line_keys.h"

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

std::string Value(const std::vector<double>& numbers)
{
    std::string list = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        list += (i > 0 ? ", " : "") + Number(numbers[i]);
    return list + "]";
}

// A line, circuit or earth wire as it is when the file leaves out every key it may.
template <class Owner>
const Owner Defaults{};

// Whether the key's value in `owner` is the one it has when the file leaves the key out.
template <class Owner>
bool HoldsDefault(const Owner& owner, const LineKey<Owner>& key)
{
    return std::visit([&key](const auto* value) { return *value == *std::get<decltype(value)>(ValueIn(Defaults<Owner>, key)); },
                      ValueIn(owner, key));
}

// Whether the key's member is a number the line lacks, which the file then leaves out.
template <class Owner>
bool HoldsNothing(const Owner& owner, const LineKey<Owner>& key)
{
    const ValueRef<const Owner> value = ValueIn(owner, key);
    const auto* number = std::get_if<const std::optional<double>*>(&value);
    return number && !(*number)->has_value();
}

// The keys the line needs, one line each: what is required and what is always stated, an optional key
// that differs from its default, a bundle's measure where there is a bundle (and a spacing the line has,
// also while its bundle is a single wire).
template <class Owner>
void WriteKeys(std::string& text, std::span<const LineKey<Owner>> keys, const Owner& owner)
{
    for (const LineKey<Owner>& key : keys) {
        bool written = key.presence == Presence::Required || key.presence == Presence::Defaulted || !HoldsDefault(owner, key);
        if constexpr (std::is_same_v<Owner, Circuit>)
            written = written || (key.presence == Presence::Bundled && owner.bundle != 1);
        if constexpr (std::is_same_v<Owner, Line>)
            written = written && !(key.name == HeightKey && !owner.heights.empty());  // the span stands instead
        if (!written || HoldsNothing(owner, key))
            continue;
        text += std::string(key.name) + " = ";
        std::visit(Overloaded{[&text](const std::string* words) { text += Quoted(*words); },
                              [&text](const double* number) { text += Number(*number); },
                              [&text](const int* whole) { text += engine::Format("%i", *whole); },
                              [&text](const Position* at) { text += Pair(*at); },
                              [&text](const std::vector<double>* numbers) { text += Value(*numbers); },
                              [&text](const std::optional<double>* number) { text += Number(**number); }},
                   ValueIn(owner, key));
        text += "\n";
    }
}

}  // namespace

std::string LineFileText(const Line& line)
{
    std::string text = engine::Format("%s = %i\n", FormatKey.data(), FileFormat);
    WriteKeys(text, std::span<const LineKey<Line>>(LineKeys), line);
    for (const Circuit& circuit : line.circuits) {
        text += "\n[[" + std::string(TableName(Table::Circuit)) + "]]\n";
        WriteKeys(text, std::span<const LineKey<Circuit>>(CircuitKeys), circuit);
    }
    for (const EarthWire& earth : line.earthWires) {
        text += "\n[[" + std::string(TableName(Table::EarthWire)) + "]]\n";
        WriteKeys(text, std::span<const LineKey<EarthWire>>(EarthWireKeys), earth);
    }
    return text;
}

engine::SaveOutcome WriteLineFile(const std::filesystem::path& path, const Line& line)
{
    return engine::SaveReportFile(path, LineFileText(line));
}

}  // namespace line
