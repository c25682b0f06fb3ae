/*
 * Turns the header and rows of a batch sheet into commands, and builds the two-row templates that
 * show such a sheet. ReadBatchHeader sorts the header cells into columns once; its result then
 * goes into ReadBatchRow with each row, where column i describes cell i and a CommandBuilder
 * receives the cells. The known names come from the fixed words below and from the exercise and
 * output tables, which the templates also draw on. Nothing is kept between calls.
 */
#include "cli/batch_table.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>

#include "cli/ascii_case.h"
#include "cli/command_builder.h"
#include "engine/format.h"
#include "line/control_characters.h"
#include "platform/number_text.h"

namespace cli {
namespace {

constexpr std::string_view TaskColumn = "task";
constexpr std::string_view VariantColumn = "variant";
constexpr std::string_view LineColumn = "line";
// The ignored columns the notice names one by one; a sheet with more (a header of thousands of cells)
// gets their number.
constexpr std::size_t NamedIgnoredColumns = 10;

// True when at least one exercise has an input of exactly this name. The header is read before any
// row's task, so an input foreign to a row's exercise is refused later, by CommandBuilder, and
// only if its cell is filled.
bool IsInputName(std::string_view name)
{
    return std::any_of(Exercises().begin(), Exercises().end(), [name](const Exercise& exercise) {
        return std::any_of(exercise.inputs.begin(), exercise.inputs.end(),
                           [name](const exercises::InputDescription& input) { return input.name == name; });
    });
}

// Matches the exact spelling only, as ColumnOf has already settled blanks and case. A name added
// to KnownNames needs a branch here too, because ColumnOf dereferences the result unchecked.
std::optional<BatchColumn> ColumnNamed(const std::string& name)
{
    if (name == TaskColumn)
        return BatchColumn{name, ColumnKind::Task};
    if (name == VariantColumn || IsInputName(name))
        return BatchColumn{name, ColumnKind::Assignment};
    if (name == LineColumn)
        return BatchColumn{name, ColumnKind::LineFile};
    if (const OutputKind* output = OutputOfColumn(name))
        return BatchColumn{name, output->kind, output};
    return std::nullopt;
}

// Every name a header may give a column.
std::vector<std::string_view> KnownNames()
{
    // An input name shared by exercises appears here more than once, which does no harm: ColumnOf
    // stops at the first match.
    std::vector<std::string_view> names = {TaskColumn, VariantColumn, LineColumn};
    for (const Exercise& exercise : Exercises()) {
        for (const exercises::InputDescription& input : exercise.inputs)
            names.push_back(input.name);
    }
    for (const OutputKind& output : OutputKinds())
        names.push_back(output.column);
    return names;
}

// Returns a view into `text`, so it must not outlive it. For " xA " the first non-blank is at 1
// and the last at 2, which leaves 2 - 1 + 1 = 2 characters; blanks alone give an empty view.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The column a header cell names, under the name the batch knows it by; an ignored column when it names
// none.
BatchColumn ColumnOf(std::string_view cell)
{
    const std::string_view name = Trimmed(cell);
    for (const std::string_view known : KnownNames()) {
        if (SameIgnoringCase(name, known))
            return *ColumnNamed(std::string(known));
    }
    return {std::string(name), ColumnKind::Ignored};
}

// Cells are written as they are, without CSV quoting, so none may hold a comma, a quote or a line
// end.
std::string Joined(const std::vector<sheets::WorkbookCell>& cells)
{
    std::string line;
    for (const sheets::WorkbookCell& cell : cells)
        line += (line.empty() ? "" : ",") + cell.text;
    return line + "\n";
}

}  // namespace

std::variant<std::vector<BatchColumn>, ArgumentError> ReadBatchHeader(const std::vector<std::string>& names)
{
    std::vector<BatchColumn> columns;
    for (const std::string& cell : names) {
        BatchColumn column = ColumnOf(cell);
        // Compares the batch's own spelling, so "xA" and " XA" clash. Ignored columns may repeat,
        // as two empty headers do.
        const bool repeated =
            column.kind != ColumnKind::Ignored &&
            std::any_of(columns.begin(), columns.end(),
                        [&column](const BatchColumn& earlier) { return earlier.name == column.name; });
        if (repeated)
            return ArgumentError{"column \"" + column.name + "\" named twice"};
        // Ignored columns are stored as well: dropping one would shift the later columns against
        // the cells of the rows.
        columns.push_back(std::move(column));
    }
    if (std::none_of(columns.begin(), columns.end(),
                     [](const BatchColumn& column) { return column.kind == ColumnKind::Task; }))
        return ArgumentError{"no \"task\" column"};
    return columns;
}

std::optional<std::string> IgnoredColumnsNotice(const std::vector<BatchColumn>& columns)
{
    // Both containers hold views into `columns`; the vector keeps the header's order while the set
    // drops repeated names.
    std::vector<std::string_view> ignored;
    std::set<std::string_view> named;
    for (const BatchColumn& column : columns) {
        if (column.kind == ColumnKind::Ignored && !column.name.empty() && named.insert(column.name).second)
            ignored.push_back(column.name);
    }
    if (ignored.empty())
        return std::nullopt;
    std::string notice = ignored.size() == 1 ? "ignored column" : "ignored columns";
    const std::size_t shown = std::min(ignored.size(), NamedIgnoredColumns);
    for (std::size_t i = 0; i < shown; ++i)
        notice.append(i == 0 ? " \"" : ", \"").append(line::EscapeControlCharacters(ignored[i])).append("\"");
    // With 12 different ignored names, ten are quoted and " and 2 more" follows.
    if (shown < ignored.size())
        notice += engine::Format(" and %zu more", ignored.size() - shown);
    return notice + " (the columns read are task, line, the inputs of the exercises, variant, " + OutputColumnList() +
           ")";
}

std::variant<Command, ArgumentError> ReadBatchRow(const std::vector<BatchColumn>& columns,
                                                  const std::vector<sheets::SheetCell>& cells)
{
    // Must come first, since cells are looked up by column index from here on.
    if (cells.size() != columns.size())
        return ArgumentError{engine::Format("%zu fields where the header has %zu", cells.size(), columns.size())};
    // The text under the first column of this kind, or an empty string when the header has none.
    // Task and line file columns occur at most once, as ReadBatchHeader refuses repeats.
    const auto cellOf = [&](ColumnKind kind) -> std::string {
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [kind](const BatchColumn& each) { return each.kind == kind; });
        return column == columns.end() ? "" : cells[static_cast<std::size_t>(column - columns.begin())].text;
    };
    CommandBuilder builder;
    // The task is read ahead of the loop because its column may stand anywhere in the header,
    // while the builder needs the exercise before it can take an input or the variant.
    const std::string task = cellOf(ColumnKind::Task);
    const bool line = SameIgnoringCase(task, LineTask);
    // Without a line column, or with an empty cell in it, the builder gets an empty path and
    // refuses the row.
    if (line)
        builder.Line(cellOf(ColumnKind::LineFile));
    else
        builder.ExerciseNumber(task);
    // Ignored columns match no branch, and the line cell of a line row has been used above. A
    // refused cell does not stop the loop; the builder collects the messages for Finish.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& name = columns[i].name;
        const std::string& cell = cells[i].text;
        if (cell.empty())
            continue;
        // The variant is a whole number, where a comma has no place.
        if (columns[i].output)
            builder.File(*columns[i].output, name, cell);
        else if (columns[i].kind == ColumnKind::Assignment)
            builder.Assign(name, name == VariantColumn ? cell : sheets::NumberText(cells[i]));
        else if (columns[i].kind == ColumnKind::LineFile && !line)
            builder.Fail("line: a line file is for task line only");
    }
    return builder.Finish();
}

sheets::WorkbookRows BatchTemplateRows(const Exercise& exercise)
{
    // Header and example grow in pairs, so that the example row has the field count ReadBatchRow
    // demands. The `true` marks a cell as a number; the others are text.
    std::vector<sheets::WorkbookCell> header = {{std::string(TaskColumn)}};
    std::vector<sheets::WorkbookCell> example = {{platform::IntText(exercise.number), true}};
    for (std::size_t i = 0; i < exercise.inputs.size(); ++i) {
        header.push_back({std::string(exercise.inputs[i].name)});
        // The worked example lists its values in the order of the inputs, hence the shared index.
        example.push_back({platform::DoubleText(exercise.workedExample[i]), true});
    }
    if (exercise.variantCount > 0) {
        header.push_back({std::string(VariantColumn)});
        example.push_back({"1", true});
    }
    for (const OutputKind& output : OutputKinds()) {
        // Leaves out files that CommandBuilder::Finish would refuse for this exercise.
        if ((output.IsStatesChart() && !exercise.hasStatesChart) || output.IsLineOnly())
            continue;
        header.push_back({std::string(output.column)});
        example.push_back({std::string(output.example)});
    }
    return {header, example};
}

sheets::WorkbookRows LineBatchTemplateRows()
{
    std::vector<sheets::WorkbookCell> header = {{std::string(TaskColumn)}, {std::string(LineColumn)}};
    std::vector<sheets::WorkbookCell> example = {{std::string(LineTask)}, {"student01.trasol"}};
    // Without the chart of B: the example's line file need not carry currents.
    for (const OutputKind& output : OutputKinds()) {
        if (output.IsStatesChart() || output.IsLineOnly())
            continue;
        header.push_back({std::string(output.column)});
        example.push_back({std::string(output.example)});
    }
    return {header, example};
}

std::string BatchTemplateText(const sheets::WorkbookRows& rows)
{
    // Needs both rows to be present: the header first, then the example.
    return Joined(rows[0]) + Joined(rows[1]);
}


}  // namespace cli
