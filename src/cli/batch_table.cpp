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

struct FileColumn {
    std::string_view name;
    ColumnKind kind;
    std::string_view example;  // the file of the template's example row; empty for none
};

constexpr FileColumn FileColumns[] = {
    {"save", ColumnKind::Save, "student01.txt"},
    {"chart", ColumnKind::Chart, "student01.png"},
    {"states-chart", ColumnKind::StatesChart, "student01-states.png"},
    {"csv", ColumnKind::Profiles, ""},
};

bool IsInputName(std::string_view name)
{
    return std::any_of(Exercises().begin(), Exercises().end(), [name](const Exercise& exercise) {
        return std::any_of(exercise.inputs.begin(), exercise.inputs.end(),
                           [name](const InputName& input) { return input.name == name; });
    });
}

std::optional<ColumnKind> KindOf(std::string_view name)
{
    if (name == TaskColumn)
        return ColumnKind::Task;
    if (name == VariantColumn || IsInputName(name))
        return ColumnKind::Assignment;
    for (const FileColumn& column : FileColumns) {
        if (column.name == name)
            return column.kind;
    }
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
        const std::optional<ColumnKind> kind = KindOf(name);
        if (!kind) {
            return ArgumentError{"unknown column \"" + name +
                                 "\" (the columns are task, the inputs of the exercises, variant, save, chart, "
                                 "states-chart and csv, separated by commas)"};
        }
        const bool repeated = std::any_of(columns.begin(), columns.end(),
                                          [&name](const BatchColumn& column) { return column.name == name; });
        if (repeated)
            return ArgumentError{"column \"" + name + "\" named twice"};
        columns.push_back({name, *kind});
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
        switch (columns[i].kind) {
        case ColumnKind::Task:
            break;
        case ColumnKind::Assignment:
            builder.Assign(name, cell);
            break;
        case ColumnKind::Save:
            builder.SaveFile(name, cell);
            break;
        case ColumnKind::Chart:
            builder.ChartFile(name, cell);
            break;
        case ColumnKind::StatesChart:
            builder.StatesChartFile(name, cell);
            break;
        case ColumnKind::Profiles:
            builder.ProfilesFile(name, cell);
            break;
        }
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
    for (const FileColumn& column : FileColumns) {
        if (column.kind == ColumnKind::StatesChart && !exercise.hasStatesChart)
            continue;
        header.emplace_back(column.name);
        example.emplace_back(column.example);
    }
    return Joined(header) + Joined(example);
}

}  // namespace cli
