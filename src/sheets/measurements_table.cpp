#include "sheets/measurements_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/format.h"
#include "engine/outside_file.h"
#include "platform/number_text.h"
#include "sheets/sheet_table.h"

namespace sheets {
namespace {

enum class Quantity { X, Height, E, B };

// A column the header may name: its names, the units its name may carry in brackets (a kind with one name
// or one unit has it twice), and its name in the reasons that refuse one of its cells.
struct ColumnKind {
    Quantity quantity;
    std::array<std::string_view, 2> names;
    std::array<std::string_view, 2> units;
    std::string_view shown;
};

constexpr std::array<ColumnKind, 4> ColumnKinds = {{
    {Quantity::X, {"x", "x"}, {"m", "m"}, "x"},
    {Quantity::Height, {"y", "height"}, {"m", "m"}, "y"},
    {Quantity::E, {"E", "|E|"}, {"kV/m", "kV/m"}, "E"},
    {Quantity::B, {"B", "|B|"}, {"µT", "uT"}, "B"},
}};

// The points stand within the bounds of a line's cross-section: 10 km from the axis, 1 km above the ground.
constexpr double MostFromAxis = 10000.0;
constexpr double MostHeight = 1000.0;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A reason written in both languages, about the file as a whole or about one of its lines.
struct Reason {
    std::string english;
    std::string polish;
};

class MeasurementsReader {
public:
    explicit MeasurementsReader(const MeasurementsFileNames& names) : names_(names) {}

    MeasurementsResult Read(std::string_view bytes)
    {
        auto read = ReadCsvTable(bytes);
        if (const auto* refusal = std::get_if<std::string>(&read))
            return Refused({*refusal, *refusal});
        const SheetTable& table = std::get<SheetTable>(read);
        if (table.rows.empty())
            return Refused({"no header line", "brak wiersza nagłówka"});
        if (table.rows.size() - 1 > MeasuredPointLimit)
            return Refused({engine::Format("more than %zu measured points", MeasuredPointLimit),
                            engine::Format("więcej niż %zu punktów pomiarowych", MeasuredPointLimit)});
        if (!ReadHeader(table.rows.front()))
            return Refusal();
        if (table.rows.size() == 1)
            return Refused({"no measured point", "brak punktów pomiarowych"});
        std::vector<engine::MeasuredPoint> points;
        for (std::size_t r = 1; r < table.rows.size(); ++r)
            if (std::optional<engine::MeasuredPoint> point = ReadPoint(table.rows[r]))
                points.push_back(*point);
        if (!refusal_.english.empty())
            return Refusal();
        return points;
    }

private:
    // The column of each header cell, or why the header cannot serve: a name the file does not have, a
    // unit that is not the column's (E in V/m would read a thousand times too high), a column named twice,
    // no x, neither E nor B. A column without a name (a spreadsheet's separator after the last) is ignored.
    bool ReadHeader(const SheetRow& header)
    {
        if (!header.error.empty()) {
            Complain(header.line, {header.error, header.error});
            return false;
        }
        for (std::size_t c = 0; c < header.cells.size(); ++c) {
            if (Trimmed(header.cells[c].text).empty()) {
                columns_.push_back(std::nullopt);
                continue;
            }
            const std::optional<Quantity> quantity = ColumnOf(header.line, c, header.cells[c].text);
            if (!quantity)
                continue;
            if (Has(*quantity))
                Complain(header.line, {engine::Format("column %zu names %s twice", c + 1, Shown(*quantity)),
                                       engine::Format("kolumna %zu podaje %s drugi raz", c + 1, Shown(*quantity))});
            columns_.push_back(*quantity);
        }
        // A column missing is told only of a header whose every column is known: a column refused is most
        // likely the missing one, misspelt.
        if (!refusal_.english.empty())
            return false;
        if (!Has(Quantity::X))
            Complain(header.line, {"no column x", "brak kolumny x"});
        if (!Has(Quantity::E) && !Has(Quantity::B))
            Complain(header.line, {"neither a column E nor a column B", "brak kolumny E i kolumny B"});
        return refusal_.english.empty();
    }

    // The quantity a header cell names, "x" or "E [kV/m]" say; nothing after saying why it names none.
    std::optional<Quantity> ColumnOf(int line, std::size_t c, std::string_view cell)
    {
        std::string_view name = Trimmed(cell);
        std::optional<std::string_view> unit;
        if (name.ends_with(']') && name.find('[') != std::string_view::npos) {
            const std::size_t open = name.rfind('[');
            unit = Trimmed(name.substr(open + 1, name.size() - open - 2));
            name = Trimmed(name.substr(0, open));
        }
        for (const ColumnKind& kind : ColumnKinds) {
            if (std::none_of(kind.names.begin(), kind.names.end(),
                             [name](std::string_view known) { return SameIgnoringCase(name, known); }))
                continue;
            if (unit && std::none_of(kind.units.begin(), kind.units.end(),
                                     [&unit](std::string_view known) { return SameIgnoringCase(*unit, known); })) {
                Complain(line, {engine::Format("column %zu: %s is in %s", c + 1, kind.shown.data(), kind.units[0].data()),
                                engine::Format("kolumna %zu: %s podaje się w %s", c + 1, kind.shown.data(),
                                               kind.units[0].data())});
                return std::nullopt;
            }
            return kind.quantity;
        }
        Complain(line, {engine::Format("column %zu is none of x, E, B, y (or height)", c + 1),
                        engine::Format("kolumna %zu nie jest żadną z x, E, B, y (lub height)", c + 1)});
        return std::nullopt;
    }

    bool Has(Quantity quantity) const
    {
        return std::find(columns_.begin(), columns_.end(), std::optional(quantity)) != columns_.end();
    }

    // ColumnKinds holds the quantities in their order.
    static const char* Shown(Quantity quantity) { return ColumnKinds[static_cast<std::size_t>(quantity)].shown.data(); }

    // The row's point, or nothing after naming each cell it refuses.
    std::optional<engine::MeasuredPoint> ReadPoint(const SheetRow& row)
    {
        if (!row.error.empty()) {
            Complain(row.line, {row.error, row.error});
            return std::nullopt;
        }
        if (row.cells.size() != columns_.size()) {
            Complain(row.line, {engine::Format("%zu fields where the header has %zu", row.cells.size(), columns_.size()),
                                engine::Format("pól: %zu, a nagłówek ma %zu", row.cells.size(), columns_.size())});
            return std::nullopt;
        }
        engine::MeasuredPoint point;
        point.line = row.line;
        bool read = true;
        bool x = false;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (!columns_[c])
                continue;
            const Quantity quantity = *columns_[c];
            const std::optional<double> value = CellValue(row.line, quantity, row.cells[c], read);
            if (!value)
                continue;
            switch (quantity) {
            case Quantity::X:
                point.x = *value;
                x = true;
                break;
            case Quantity::Height:
                point.height = value;
                break;
            case Quantity::E:
                point.E = value;
                break;
            case Quantity::B:
                point.B = value;
                break;
            }
        }
        if (read && !x) {
            Complain(row.line, {"x: no value", "x: brak wartości"});
            read = false;
        }
        if (read && !point.E && !point.B) {
            Complain(row.line, {"no value of E or B", "brak wartości E i B"});
            read = false;
        }
        return read ? std::optional(point) : std::nullopt;
    }

    // The number a cell holds, nothing for an empty one; a cell that is no number, or one out of its
    // column's bounds, is refused and clears `read`.
    std::optional<double> CellValue(int line, Quantity quantity, const SheetCell& cell, bool& read)
    {
        if (Trimmed(cell.text).empty())
            return std::nullopt;
        const std::string text = NumberText(cell);
        const std::optional<double> value =
            platform::FieldReadsWhole(text) ? platform::ParseDouble(text) : std::nullopt;
        const char* shown = Shown(quantity);
        std::optional<Reason> refused;
        if (!value)
            refused = Reason{"not a number", "nie jest liczbą"};
        else if (quantity == Quantity::X && std::abs(*value) > MostFromAxis)
            refused = Reason{"more than 10000 m from the axis", "ponad 10000 m od osi"};
        else if (quantity == Quantity::Height && !(*value >= 0.0 && *value <= MostHeight))
            refused = Reason{"must be from 0 to 1000 m", "musi być od 0 do 1000 m"};
        else if ((quantity == Quantity::E || quantity == Quantity::B) && *value < 0.0)
            refused = Reason{"must be 0 or more", "musi być nie mniejsze od 0"};
        if (!refused)
            return value;
        Complain(line, {std::string(shown).append(": ").append(refused->english),
                        std::string(shown).append(": ").append(refused->polish)});
        read = false;
        return std::nullopt;
    }

    void Complain(int line, const Reason& reason)
    {
        refusal_.english.push_back(engine::Format("%s: line %i: ", names_.english.c_str(), line).append(reason.english));
        refusal_.polish.push_back(engine::Format("%s: wiersz %i: ", names_.polish.c_str(), line).append(reason.polish));
    }

    MeasurementsRefusal Refused(const Reason& reason) const
    {
        return {{std::string(names_.english).append(": ").append(reason.english)},
                {std::string(names_.polish).append(": ").append(reason.polish)}};
    }

    MeasurementsRefusal Refusal() const { return refusal_; }

    const MeasurementsFileNames& names_;
    std::vector<std::optional<Quantity>> columns_;  // of each header cell; none for one without a name
    MeasurementsRefusal refusal_;
};

}  // namespace

MeasurementsResult ParseMeasurements(std::string_view bytes, const MeasurementsFileNames& names)
{
    return MeasurementsReader(names).Read(bytes);
}

MeasurementsResult ReadMeasurementsFile(const std::filesystem::path& path, const MeasurementsFileNames& names)
{
    const engine::OutsideFile file = engine::ReadOutsideFile(path, engine::MeasurementsSizeLimit);
    if (!file.Read())
        return MeasurementsRefusal{{std::string(names.english).append(": ").append(file.refusal)},
                                   {std::string(names.polish).append(": ").append(file.refusalPolish)}};
    return ParseMeasurements(file.bytes, names);
}

}  // namespace sheets
