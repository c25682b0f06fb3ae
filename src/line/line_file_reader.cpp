// Reads a line file with toml++ (built with TOML_EXCEPTIONS=0: a syntax error comes back as a value).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/format.h"
#include "engine/outside_file.h"
#include "line/control_characters.h"
#include "line/line_check.h"
#include "line/line_file.h"
#include "line/line_file_nesting.h"
#include "line/line_keys.h"
#include "line/toml_parser.h"
#include "line/toml_reasons_polish.h"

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

// A message written once in both languages; the reader gives the one asked for.
struct Message {
    FilePosition at;
    std::string english;
    std::string polish;
};

class FileReader {
public:
    FileReader(std::string name, Language language) : name_(std::move(name)), language_(language) {}

    LineFileResult Read(std::string_view text)
    {
        if (const std::optional<NestingRefusal> tooDeep = FindTooDeepNesting(text)) {
            Complain({tooDeep->line, tooDeep->column}, tooDeep->reason, tooDeep->reasonPolish);
            return Messages();
        }
        // The parser's description of a syntax error quotes the file, line ends among what it quotes.
        toml::parse_result parsed = toml::parse(text, name_);
        if (!parsed) {
            const std::string reason = EscapeControlCharacters(parsed.error().description());
            Complain(PositionOf(parsed.error().source()), reason, PolishTomlReason(reason));
            return Messages();
        }
        Line line = ReadLine(parsed.table());
        if (!messages_.empty())
            return Messages();
        for (const LineProblem& problem : CheckLine(line))
            Complain(PositionOfField(problem.field), ProblemText(problem), ProblemText(problem, Language::Polish));
        if (!messages_.empty())
            return Messages();
        return line;
    }

private:
    void Complain(FilePosition at, std::string english, std::string polish)
    {
        messages_.push_back({at, std::move(english), std::move(polish)});
    }

    // The messages in the order of the file.
    std::vector<std::string> Messages()
    {
        std::stable_sort(messages_.begin(), messages_.end(), [](const Message& a, const Message& b) {
            return a.at.line != b.at.line ? a.at.line < b.at.line : a.at.column < b.at.column;
        });
        std::vector<std::string> lines;
        for (const Message& message : messages_)
            lines.push_back(engine::Format("%s:%u:%u: ", name_.c_str(), message.at.line, message.at.column)
                                .append(language_ == Language::Polish ? message.polish : message.english));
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
        std::vector<std::string_view> known = NamesOf(std::span<const LineKey<Line>>(LineKeys));
        known.insert(known.end(), {FormatKey, TableName(Table::Circuit), TableName(Table::EarthWire)});
        KnownKeys(root, {Table::Line, 0, ""}, known);
        if (const toml::node* format = Find(root, {Table::Line, 0, std::string(FormatKey)}, true)) {
            const std::optional<std::int64_t> value = format->value_exact<std::int64_t>();
            if (!value || *value != FileFormat)
                Complain(PositionOf(format->source()),
                         engine::Format("\"%s\" must be %i, the only format there is", FormatKey.data(), FileFormat),
                         engine::Format("\"%s\" musi być równy %i: innego formatu nie ma", FormatKey.data(), FileFormat));
        }
        ReadKeys(root, Table::Line, 0, std::span<const LineKey<Line>>(LineKeys), line);
        const toml::node* span = root.get(HeightsKey);
        if (span && root.contains(HeightKey))
            Complain(PositionOf(span->source()), std::string(HeightAndHeights.english),
                     std::string(HeightAndHeights.polish));
        line.circuits = ReadEntries(root, Table::Circuit, std::span<const LineKey<Circuit>>(CircuitKeys));
        line.earthWires = ReadEntries(root, Table::EarthWire, std::span<const LineKey<EarthWire>>(EarthWireKeys));
        return line;
    }

    template <class Owner>
    static std::vector<std::string_view> NamesOf(std::span<const LineKey<Owner>> keys)
    {
        std::vector<std::string_view> names;
        for (const LineKey<Owner>& key : keys)
            names.push_back(key.name);
        return names;
    }

    // The circuits or earth wires of the file's [[…]] tables, in their order.
    template <class Owner>
    std::vector<Owner> ReadEntries(const toml::table& root, Table table, std::span<const LineKey<Owner>> keys)
    {
        std::vector<Owner> entries;
        if (const toml::array* tables = Tables(root, TableName(table))) {
            for (const toml::node& node : *tables) {
                const int index = static_cast<int>(entries.size());
                const LineField entry{table, index, ""};
                fieldPositions_.push_back({entry, PositionOf(node.source())});
                KnownKeys(*node.as_table(), entry, NamesOf(keys));
                ReadKeys(*node.as_table(), table, index, keys, entries.emplace_back());
            }
        }
        return entries;
    }

    // Each key of `keys` that `table` holds into its member of `owner`, in the order of the keys; a bundle's
    // measure is required when the bundle read before it has more than one wire.
    template <class Owner>
    void ReadKeys(const toml::table& table, Table part, int index, std::span<const LineKey<Owner>> keys, Owner& owner)
    {
        for (const LineKey<Owner>& key : keys) {
            const LineField field{part, index, std::string(key.name)};
            bool required = key.presence == Presence::Required;
            if constexpr (std::is_same_v<Owner, Circuit>)
                required = required || (key.presence == Presence::Bundled && owner.bundle > 1);
            std::visit(Overloaded{[&](std::string* text) { ReadText(table, field, required, *text); },
                                  [&](double* number) { ReadNumber(table, field, required, *number); },
                                  [&](int* whole) { ReadWholeNumber(table, field, required, key.bounds, *whole); },
                                  [&](Position* at) { ReadPosition(table, field, required, *at); },
                                  [&](std::vector<double>* numbers) {
                                      ReadNumbers(table, field, required, key, *numbers);
                                  },
                                  [&](std::optional<double>* number) {
                                      double value = 0.0;
                                      if (ReadNumber(table, field, required, value))
                                          *number = value;
                                  }},
                       ValueIn(owner, key));
        }
    }

    // A key the line file does not have is a mistake (a typo must not pass unnoticed). A table with such a
    // key is not also told of the keys it misses: the unknown key is most likely the missing one misspelt.
    void KnownKeys(const toml::table& table, const LineField& where, const std::vector<std::string_view>& keys)
    {
        reportMissing_ = true;
        for (const auto& [key, node] : table) {
            bool known = false;
            for (const std::string_view name : keys)
                known = known || key.str() == name;
            if (!known)
                reportMissing_ = false;
            if (!known) {
                const std::string quoted = Quoted(EscapeControlCharacters(key.str()));
                Complain(PositionOf(key.source()), Context(where).append("unknown key ").append(quoted),
                         PolishContext(where).append("nieznany klucz ").append(quoted));
            }
        }
    }

    // "circuit 2: " or "earth wire 1: " before a message about a key of that table; nothing for the line's
    // own keys.
    static std::string Context(const LineField& field)
    {
        switch (field.part) {
        case Table::Line:
            return "";
        case Table::Circuit:
            return engine::Format("circuit %i: ", field.index + 1);
        case Table::EarthWire:
            return engine::Format("earth wire %i: ", field.index + 1);
        }
        return "";
    }

    // "tor 2: " or "przewód odgromowy 1: ", the same in Polish.
    static std::string PolishContext(const LineField& field)
    {
        return field.part == Table::Line ? "" : PolishFieldName({field.part, field.index, ""}).append(": ");
    }

    static std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

    // A message about the value of `field`: its name before `english`, or before `polish` in Polish.
    void ComplainOfValue(const toml::node& node, const LineField& field, std::string_view english,
                         std::string_view polish)
    {
        const std::string key = Quoted(field.key);
        Complain(PositionOf(node.source()), Context(field).append(key).append(english),
                 PolishContext(field).append(key).append(polish));
    }

    // The value of `field.key` in `table`, its place remembered; a missing required key is reported.
    const toml::node* Find(const toml::table& table, const LineField& field, bool required)
    {
        const toml::node* node = table.get(field.key);
        if (node)
            fieldPositions_.push_back({field, PositionOf(node->source())});
        else if (required && reportMissing_)
            Complain(PositionOf(table.source()), Context(field).append("missing key ").append(Quoted(field.key)),
                     PolishContext(field).append("brak klucza ").append(Quoted(field.key)));
        return node;
    }

    // Whether the table held the number, which is then in `value`.
    bool ReadNumber(const toml::table& table, const LineField& field, bool required, double& value)
    {
        if (const toml::node* node = Find(table, field, required)) {
            if (const std::optional<double> number = Number(*node)) {
                value = *number;
                return true;
            }
            ComplainOfValue(*node, field, " must be a number", " musi być liczbą");
        }
        return false;
    }

    static std::optional<double> Number(const toml::node& node)
    {
        if (const auto* floating = node.as_floating_point())
            return floating->get();
        if (const auto* integer = node.as_integer())
            return static_cast<double>(integer->get());
        return std::nullopt;
    }

    void ReadText(const toml::table& table, const LineField& field, bool required, std::string& value)
    {
        if (const toml::node* node = Find(table, field, required)) {
            if (const auto* text = node->as_string())
                value = text->get();
            else
                ComplainOfValue(*node, field, " must be a text in quotes", " musi być tekstem w cudzysłowie");
        }
    }

    // A whole number; one beyond the bounds is kept just beyond them, for the check to refuse.
    void ReadWholeNumber(const toml::table& table, const LineField& field, bool required, const Bounds& bounds, int& value)
    {
        if (const toml::node* node = Find(table, field, required)) {
            if (const std::optional<std::int64_t> whole = node->value_exact<std::int64_t>())
                value = static_cast<int>(std::clamp(*whole, static_cast<std::int64_t>(bounds.least) - 1,
                                                    static_cast<std::int64_t>(bounds.most) + 1));
            else
                ComplainOfValue(*node, field, " must be a whole number", " musi być liczbą całkowitą");
        }
    }

    void ReadPosition(const toml::table& table, const LineField& field, bool required, Position& value)
    {
        const toml::node* node = Find(table, field, required);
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
            ComplainOfValue(*node, field, " must be [x, y], two numbers in metres",
                            " musi być parą [x, y], dwiema liczbami w metrach");
    }

    // A list of numbers; one that is not is refused with the key's unit and its default list, where it has
    // one, as the example.
    template <class Owner>
    void ReadNumbers(const toml::table& table, const LineField& field, bool required, const LineKey<Owner>& key,
                     std::vector<double>& numbers)
    {
        const toml::node* node = Find(table, field, required);
        if (!node)
            return;
        numbers.clear();
        const toml::array* list = node->as_array();
        if (list) {
            for (const toml::node& element : *list) {
                if (const std::optional<double> number = Number(element)) {
                    numbers.push_back(*number);
                } else {
                    list = nullptr;
                    break;
                }
            }
        }
        if (!list) {
            std::string example;
            for (const double number : *std::get<const std::vector<double>*>(ValueIn(Defaults<Owner>, key)))
                example.append(example.empty() ? "" : ", ").append(engine::Format("%.1f", number));
            const std::string unit(key.unit);
            const std::string english = example.empty() ? "" : std::string(", such as [").append(example).append("]");
            const std::string polish = example.empty() ? "" : std::string(", na przykład [").append(example).append("]");
            ComplainOfValue(*node, field, std::string(" must be a list of numbers in ").append(unit).append(english),
                            std::string(" musi być listą liczb w ").append(unit).append(polish));
        }
    }

    template <class Owner>
    static inline const Owner Defaults{};

    // The [[key]] tables of the file; nothing when there are none (CheckLine tells when a circuit is
    // missing) or the key holds something else (reported).
    const toml::array* Tables(const toml::table& table, std::string_view key)
    {
        const toml::node* node = table.get(key);
        if (!node)
            return nullptr;
        const toml::array* tables = node->as_array();
        if (tables && tables->empty())
            return nullptr;
        if (!tables || !tables->is_array_of_tables()) {
            const std::string name(key);
            Complain(PositionOf(node->source()), Quoted(name).append(" must be written as [[").append(name).append("]] tables"),
                     Quoted(name).append(" musi być zapisany jako tabele [[").append(name).append("]]"));
            return nullptr;
        }
        return tables;
    }

    std::string name_;
    Language language_;
    std::vector<Message> messages_;
    bool reportMissing_ = true;
    std::vector<std::pair<LineField, FilePosition>> fieldPositions_;
};

}  // namespace

LineFileResult ParseLineFile(std::string_view text, const std::string& name, Language language)
{
    return FileReader(name, language).Read(text);
}

// The file is named in its messages as its path is spelt in English and by its own name in Polish, control
// characters written as escapes (a class list may name a file "\x1B]0;…").
LineFileResult ReadLineFile(const std::filesystem::path& path, Language language)
{
    const std::string name =
        EscapeControlCharacters((language == Language::Polish ? path.filename() : path).string());
    const engine::OutsideFile file = engine::ReadOutsideFile(path, engine::LineFileSizeLimit);
    if (!file.Read())
        return std::vector<std::string>{
            std::string(name).append(": ").append(language == Language::Polish ? file.refusalPolish : file.refusal)};
    return ParseLineFile(file.bytes, name, language);
}

}  // namespace line
