// Reads a line file with toml++ (built with TOML_EXCEPTIONS=0: a syntax error comes back as a value).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/format.h"
#include "engine/outside_file.h"
#include "line/control_characters.h"
#include "line/line_check.h"
#include "line/line_file.h"
#include "line/line_file_nesting.h"
#include "line/toml_parser.h"

namespace line {
namespace {

struct FilePosition {
    unsigned line = 1;
    unsigned column = 1;
};

FilePosition PositionOf(const toml::source_region& region)
{
    return {region.begin.line > 0 ? region.begin.line : 1, region.begin.column > 0 ? region.begin.column : 1};
}

struct Message {
    FilePosition at;
    std::string text;
};

class FileReader {
public:
    explicit FileReader(std::string name) : name_(std::move(name)) {}

    LineFileResult Read(std::string_view text)
    {
        if (const std::optional<NestingRefusal> tooDeep = FindTooDeepNesting(text)) {
            Complain({tooDeep->line, tooDeep->column}, tooDeep->reason);
            return Messages();
        }
        // The parser's description of a syntax error quotes the file, line ends among what it quotes.
        toml::parse_result parsed = toml::parse(text, name_);
        if (!parsed) {
            Complain(PositionOf(parsed.error().source()), EscapeControlCharacters(parsed.error().description()));
            return Messages();
        }
        Line line = ReadLine(parsed.table());
        if (!messages_.empty())
            return Messages();
        for (const LineProblem& problem : CheckLine(line))
            Complain(PositionOfField(problem.field), ProblemText(problem));
        if (!messages_.empty())
            return Messages();
        return line;
    }

private:
    void Complain(FilePosition at, std::string text) { messages_.push_back({at, std::move(text)}); }

    // The messages in the order of the file.
    std::vector<std::string> Messages()
    {
        std::stable_sort(messages_.begin(), messages_.end(), [](const Message& a, const Message& b) {
            return a.at.line != b.at.line ? a.at.line < b.at.line : a.at.column < b.at.column;
        });
        std::vector<std::string> lines;
        for (const Message& message : messages_)
            lines.push_back(engine::Format("%s:%u:%u: ", name_.c_str(), message.at.line, message.at.column) +
                            message.text);
        return lines;
    }

    // Where a field stands in the file: its value, or the table it belongs in when the file leaves it out.
    FilePosition PositionOfField(const LineField& field) const
    {
        for (const auto& [known, at] : fieldPositions_) {
            if (known == field)
                return at;
        }
        for (const auto& [known, at] : fieldPositions_) {
            if (known.part == field.part && known.index == field.index && known.key.empty())
                return at;
        }
        return {};
    }

    Line ReadLine(const toml::table& root)
    {
        Line line;
        const LineField top{LineField::Part::Line, 0, ""};
        KnownKeys(root, top, {"format", "title", "height", "step", "limits", "circuit", "earth_wire"});
        if (const toml::node* format = Find(root, {LineField::Part::Line, 0, "format"}, true)) {
            const std::optional<std::int64_t> value = format->value_exact<std::int64_t>();
            if (!value || *value != 1)
                Complain(PositionOf(format->source()), "\"format\" must be 1, the only format there is");
        }
        ReadText(root, {LineField::Part::Line, 0, "title"}, line.title);
        ReadNumber(root, {LineField::Part::Line, 0, "height"}, false, line.height);
        ReadNumber(root, {LineField::Part::Line, 0, "step"}, true, line.step);
        ReadLimits(root, line.limits);
        if (const toml::array* circuits = Tables(root, "circuit")) {
            for (const toml::node& table : *circuits)
                line.circuits.push_back(ReadCircuit(*table.as_table(), static_cast<int>(line.circuits.size())));
        }
        if (const toml::array* earthWires = Tables(root, "earth_wire")) {
            for (const toml::node& table : *earthWires)
                line.earthWires.push_back(
                    ReadEarthWire(*table.as_table(), static_cast<int>(line.earthWires.size())));
        }
        return line;
    }

    Circuit ReadCircuit(const toml::table& table, int index)
    {
        Circuit circuit;
        auto field = [index](const char* key) { return LineField{LineField::Part::Circuit, index, key}; };
        fieldPositions_.push_back({field(""), PositionOf(table.source())});
        KnownKeys(table, field(""), {"name", "voltage", "radius", "bundle", "spacing", "A", "B", "C"});
        ReadText(table, field("name"), circuit.name);
        ReadNumber(table, field("voltage"), true, circuit.voltage);
        ReadNumber(table, field("radius"), true, circuit.radius);
        if (const toml::node* bundle = Find(table, field("bundle"), false)) {
            if (const std::optional<std::int64_t> value = bundle->value_exact<std::int64_t>())
                circuit.bundle = *value < 0 ? 0 : *value > MaxBundle ? MaxBundle + 1 : static_cast<int>(*value);
            else
                Complain(PositionOf(bundle->source()), Named(field("bundle")) + " must be a whole number");
        }
        ReadNumber(table, field("spacing"), circuit.bundle > 1, circuit.spacing);
        for (int p = 0; p < PhaseCount; ++p)
            ReadPosition(table, field(p == 0 ? "A" : p == 1 ? "B" : "C"), circuit.positions[static_cast<std::size_t>(p)]);
        return circuit;
    }

    EarthWire ReadEarthWire(const toml::table& table, int index)
    {
        EarthWire earth;
        auto field = [index](const char* key) { return LineField{LineField::Part::EarthWire, index, key}; };
        fieldPositions_.push_back({field(""), PositionOf(table.source())});
        KnownKeys(table, field(""), {"position", "radius"});
        ReadPosition(table, field("position"), earth.position);
        ReadNumber(table, field("radius"), true, earth.radius);
        return earth;
    }

    // A key the line file does not have is a mistake (a typo must not pass unnoticed). A table with such a
    // key is not also told of the keys it misses: the unknown key is most likely the missing one misspelt.
    void KnownKeys(const toml::table& table, const LineField& where, std::initializer_list<std::string_view> keys)
    {
        reportMissing_ = true;
        for (const auto& [key, node] : table) {
            bool known = false;
            for (const std::string_view name : keys)
                known = known || key.str() == name;
            if (!known)
                reportMissing_ = false;
            if (!known)
                Complain(PositionOf(key.source()),
                         Context(where) + "unknown key \"" + EscapeControlCharacters(key.str()) + "\"");
        }
    }

    // "circuit 2: " or "earth wire 1: " before a message about a key of that table; nothing for the line's
    // own keys.
    static std::string Context(const LineField& field)
    {
        switch (field.part) {
        case LineField::Part::Line:
            return "";
        case LineField::Part::Circuit:
            return engine::Format("circuit %i: ", field.index + 1);
        case LineField::Part::EarthWire:
            return engine::Format("earth wire %i: ", field.index + 1);
        }
        return "";
    }

    static std::string Named(const LineField& field) { return Context(field) + "\"" + field.key + "\""; }

    // The value of `field.key` in `table`, its place remembered; a missing required key is reported.
    const toml::node* Find(const toml::table& table, const LineField& field, bool required)
    {
        const toml::node* node = table.get(field.key);
        if (node)
            fieldPositions_.push_back({field, PositionOf(node->source())});
        else if (required && reportMissing_)
            Complain(PositionOf(table.source()), Context(field) + "missing key \"" + field.key + "\"");
        return node;
    }

    void ReadNumber(const toml::table& table, const LineField& field, bool required, double& value)
    {
        if (const toml::node* node = Find(table, field, required)) {
            if (const std::optional<double> number = Number(*node))
                value = *number;
            else
                Complain(PositionOf(node->source()), Named(field) + " must be a number");
        }
    }

    static std::optional<double> Number(const toml::node& node)
    {
        if (const auto* floating = node.as_floating_point())
            return floating->get();
        if (const auto* integer = node.as_integer())
            return static_cast<double>(integer->get());
        return std::nullopt;
    }

    void ReadText(const toml::table& table, const LineField& field, std::string& value)
    {
        if (const toml::node* node = Find(table, field, false)) {
            if (const auto* text = node->as_string())
                value = text->get();
            else
                Complain(PositionOf(node->source()), Named(field) + " must be a text in quotes");
        }
    }

    void ReadPosition(const toml::table& table, const LineField& field, Position& value)
    {
        const toml::node* node = Find(table, field, true);
        if (!node)
            return;
        const toml::array* pair = node->as_array();
        std::optional<double> x, y;
        if (pair && pair->size() == 2) {
            x = Number(*pair->get(0));
            y = Number(*pair->get(1));
        }
        if (x && y)
            value = {*x, *y};
        else
            Complain(PositionOf(node->source()), Named(field) + " must be [x, y], two numbers in metres");
    }

    void ReadLimits(const toml::table& table, std::vector<double>& limits)
    {
        const LineField field{LineField::Part::Line, 0, "limits"};
        const toml::node* node = Find(table, field, false);
        if (!node)
            return;
        limits.clear();
        const toml::array* list = node->as_array();
        if (list) {
            for (const toml::node& element : *list) {
                if (const std::optional<double> number = Number(element)) {
                    limits.push_back(*number);
                } else {
                    list = nullptr;
                    break;
                }
            }
        }
        if (!list)
            Complain(PositionOf(node->source()), "\"limits\" must be a list of numbers in kV/m, such as [1.0, 5.0, 10.0]");
    }

    // The [[key]] tables of the file; nothing when there are none (CheckLine tells when a circuit is
    // missing) or the key holds something else (reported).
    const toml::array* Tables(const toml::table& table, const char* key)
    {
        const toml::node* node = table.get(key);
        if (!node)
            return nullptr;
        const toml::array* tables = node->as_array();
        if (tables && tables->empty())
            return nullptr;
        if (!tables || !tables->is_array_of_tables()) {
            Complain(PositionOf(node->source()), std::string("\"") + key + "\" must be written as [[" + key + "]] tables");
            return nullptr;
        }
        return tables;
    }

    std::string name_;
    std::vector<Message> messages_;
    bool reportMissing_ = true;
    std::vector<std::pair<LineField, FilePosition>> fieldPositions_;
};

}  // namespace

LineFileResult ParseLineFile(std::string_view text, const std::string& name)
{
    return FileReader(name).Read(text);
}

LineFileResult ReadLineFile(const std::filesystem::path& path)
{
    const engine::OutsideFile file = engine::ReadOutsideFile(path, engine::LineFileSizeLimit);
    if (!file.Read())
        return std::vector<std::string>{path.string() + ": " + file.refusal};
    return ParseLineFile(file.bytes, path.string());
}

}  // namespace line
