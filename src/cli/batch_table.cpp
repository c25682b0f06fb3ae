#include "cli/batch_table.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "cli/command_builder.h"
#include "engine/format.h"
#include "platform/number_text.h"

namespace cli {
namespace {

constexpr std::string_view TaskColumn = "task";
constexpr std::string_view VariantColumn = "variant";

bool IsInputName(std::string_view name)
{
    return std::any_of(Exercises().begin(), Exercises().end(), [name](const Exercise& exercise) {
        return std::any_of(exercise.inputs.begin(), exercise.inputs.end(),
                           [name](const InputName& input) { return input.name == name; });
    });
}

std::optional<BatchColumn> ColumnNamed(const std::string& name)
{
    if (name == TaskColumn)
        return BatchColumn{name, ColumnKind::Task};
    if (name == VariantColumn || IsInputName(name))
        return BatchColumn{name, ColumnKind::Assignment};
    if (const OutputKind* output = OutputOfColumn(name))
        return BatchColumn{name, output->kind, output};
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields)
        line += (line.empty() ? "" : ",") + field;
    return line + "\n";
}

}  // namespace

std::variant<std::vector<BatchColumn>, ArgumentError> ReadBatchHeader(const std::vector<std::string>& names)
{
    std::vector<BatchColumn> columns;
    for (const std::string& name : names) {
        std::optional<BatchColumn> column = ColumnNamed(name);
        if (!column) {
            return ArgumentError{"unknown column \"" + name +
                                 "\" (the columns are task, the inputs of the exercises, variant, " +
                                 OutputColumnList() + ", separated by commas)"};
        }
        const bool repeated = std::any_of(columns.begin(), columns.end(),
                                          [&name](const BatchColumn& column) { return column.name == name; });
        if (repeated)
            return ArgumentError{"column \"" + name + "\" named twice"};
        columns.push_back(std::move(*column));
    }
    if (std::none_of(columns.begin(), columns.end(),
                     [](const BatchColumn& column) { return column.kind == ColumnKind::Task; }))
        return ArgumentError{"no \"task\" column"};
    return columns;
}

std::variant<Command, ArgumentError> ReadBatchRow(const std::vector<BatchColumn>& columns,
                                                  const std::vector<std::string>& cells)
{
    if (cells.size() != columns.size())
        return ArgumentError{engine::Format("%zu fields where the header has %zu", cells.size(), columns.size())};
    CommandBuilder builder;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == ColumnKind::Task)
            builder.Task(cells[i]);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& name = columns[i].name;
        const std::string& cell = cells[i];
        if (cell.empty())
            continue;
        if (columns[i].output)
            builder.File(*columns[i].output, name, cell);
        else if (columns[i].kind == ColumnKind::Assignment)
            builder.Assign(name, cell);
    }
    return builder.Finish();
}

std::string BatchTemplate(const Exercise& exercise)
{
    std::vector<std::string> header = {std::string(TaskColumn)};
    std::vector<std::string> example = {platform::IntText(exercise.number)};
    for (std::size_t i = 0; i < exercise.inputs.size(); ++i) {
        header.emplace_back(exercise.inputs[i].name);
        example.push_back(platform::DoubleText(exercise.workedExample[i]));
    }
    if (exercise.variantCount > 0) {
        header.emplace_back(VariantColumn);
        example.emplace_back("1");
    }
    for (const OutputKind& output : OutputKinds()) {
        if (output.IsStatesChart() && !exercise.hasStatesChart)
            continue;
        header.emplace_back(output.column);
        example.emplace_back(output.example);
    }
    return Joined(header) + Joined(example);
}

}  // namespace cli
