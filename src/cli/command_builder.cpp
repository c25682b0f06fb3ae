/*
 * Builds a Command from words or cells and gathers the reasons for refusing it in one string,
 * whose being non-empty is what failure means. ExerciseNumber or Line must come first, as Assign
 * depends on the choice; the files and the CSV flag may follow in any order. Finish then makes the
 * checks that need the whole command, and returns either the command or the collected message.
 */
#include "cli/command_builder.h"

#include <algorithm>
#include <cstddef>

#include "line/control_characters.h"
#include "platform/number_text.h"

namespace cli {
namespace {

// A word or a cell in quotes, as a message shows it: its control characters escaped, such as a line end
// in a quoted CSV cell, so that the message stays one line and moves no terminal.
std::string Quoted(std::string_view text)
{
    return std::string("\"").append(line::EscapeControlCharacters(text)).append("\"");
}

}  // namespace

std::variant<const Exercise*, ArgumentError> ReadExercise(std::string_view word)
{
    // A word that is no integer and a number without an exercise end in the same message.
    const std::optional<int> number = platform::ParseInt(word);
    const Exercise* exercise = number ? FindExercise(*number) : nullptr;
    if (!exercise)
        return ArgumentError{"unknown exercise " + Quoted(word) + ": TASK is 1 to 6"};
    return exercise;
}

void CommandBuilder::ExerciseNumber(std::string_view word)
{
    if (Failed())
        return;
    auto exercise = ReadExercise(word);
    if (auto* error = std::get_if<ArgumentError>(&exercise)) {
        error_ = std::move(error->message);
        return;
    }
    command_.exercise = std::get<const Exercise*>(exercise);
    // Values and flags run parallel to the exercise's inputs. The zeros are only placeholders:
    // Finish refuses the command while any flag is still false.
    command_.values.assign(command_.exercise->inputs.size(), 0.0);
    given_.assign(command_.exercise->inputs.size(), false);
}

void CommandBuilder::Line(std::string_view path)
{
    if (Failed())
        return;
    if (path.empty()) {
        error_ = "no line file: task line names it in the line column";
        return;
    }
    // given_ stays empty for a line, so Finish finds no missing inputs.
    command_.lineFile = std::string(path);
}

void CommandBuilder::Assign(std::string_view name, std::string_view value)
{
    // Without a task a name cannot be judged, so the value is dropped silently; either the task's
    // own error is already noted or Finish reports that none was given.
    if (!HasExerciseOrLine())
        return;
    if (command_.lineFile) {
        Refuse(std::string(name) + ": a line takes everything from its line file");
        return;
    }
    if (name == "variant")
        Variant(value);
    else
        Input(name, value);
}

void CommandBuilder::Variant(std::string_view value)
{
    const Exercise& exercise = *command_.exercise;
    if (exercise.variantCount == 0) {
        Refuse("exercise " + std::to_string(exercise.number) + " has no variant");
        return;
    }
    if (variantGiven_) {
        Refuse("variant given twice");
        return;
    }
    // Marked before the value is checked, so that a second variant counts as a repeat even when
    // the first was refused.
    variantGiven_ = true;
    if (!FitsField("variant", value))
        return;
    const std::optional<int> variant = platform::ParseInt(value);
    if (!variant) {
        Refuse("variant: " + Quoted(value) + " is not an integer");
        return;
    }
    command_.variant = *variant;
}

void CommandBuilder::Input(std::string_view name, std::string_view value)
{
    // Assign has made sure that an exercise is set, so the pointer can be dereferenced.
    const Exercise& exercise = *command_.exercise;
    const auto found = std::find_if(exercise.inputs.begin(), exercise.inputs.end(),
                                    [name](const exercises::InputDescription& input) { return input.name == name; });
    if (found == exercise.inputs.end()) {
        Refuse("exercise " + std::to_string(exercise.number) + " has no input " + Quoted(name));
        return;
    }
    const auto index = static_cast<std::size_t>(found - exercise.inputs.begin());
    if (given_[index]) {
        Refuse(std::string(name) + " given twice");
        return;
    }
    // Marked even if the value then proves bad, for the same reason as the variant.
    given_[index] = true;
    if (!FitsField(name, value))
        return;
    // Parsed only after the length check, so an overlong number gets the message about its length.
    const std::optional<double> number = platform::ParseDouble(value);
    if (!number) {
        Refuse(std::string(name) + ": " + Quoted(value) + " is not a number");
        return;
    }
    command_.values[index] = *number;
}

bool CommandBuilder::FitsField(std::string_view name, std::string_view value)
{
    if (platform::FieldReadsWhole(value))
        return true;
    Refuse(std::string(name) + ": the number is longer than the " + std::to_string(platform::FieldCharacters) +
           " characters a form's field reads");
    return false;
}

void CommandBuilder::Csv()
{
    if (command_.csv)
        Refuse("--csv given twice");
    command_.csv = true;
}

// A missing path differs from an empty one: only the missing one is refused here. The option's
// name is used in the messages as the caller gave it, be it an option or a column.
std::optional<std::string> CommandBuilder::FileName(std::string_view option, bool alreadyGiven,
                                                    std::optional<std::string_view> path)
{
    if (alreadyGiven) {
        Refuse(std::string(option) + " given twice");
        return std::nullopt;
    }
    if (!path) {
        Refuse(std::string(option) + " needs a file name");
        return std::nullopt;
    }
    return std::string(*path);
}

void CommandBuilder::File(const OutputKind& output, std::string_view naming, std::optional<std::string_view> path)
{
    // An output points to one of two Command members: a text file's path or a chart's request.
    // Without a text member the chart member is used, so it must then be set.
    if (!output.textFile) {
        Chart(naming, path, command_.*output.chartFile);
        return;
    }
    std::optional<std::string>& file = command_.*output.textFile;
    if (auto name = FileName(naming, file.has_value(), path))
        file = std::move(*name);
}

void CommandBuilder::Chart(std::string_view option, std::optional<std::string_view> path,
                           std::optional<ChartRequest>& request)
{
    const std::optional<std::string> name = FileName(option, request.has_value(), path);
    if (!name)
        return;
    // The format comes from the name alone, before anything is drawn. A refused name leaves
    // `request` empty, so a later chart for the same output is not called a repeat.
    const auto format = ChartFormatOf(*name);
    if (!format) {
        Refuse(line::EscapeControlCharacters(*name) +
               ": unknown chart format (the file name must end in .png, .svg or .pdf)");
        return;
    }
    request = ChartRequest{*name, *format};
}

void CommandBuilder::Fail(std::string message)
{
    Refuse(std::move(message));
}

void CommandBuilder::Refuse(std::string message)
{
    // Appends instead of replacing: refusing "a" and then "b" leaves "a; b".
    error_ += (error_.empty() ? "" : "; ") + message;
}

std::variant<Command, ArgumentError> CommandBuilder::Finish()
{
    if (!Failed() && !HasExerciseOrLine())
        error_ = "no exercise given (usage: trasol-cli TASK NAME=VALUE..., or trasol-cli --help)";
    // These checks run only on a command without earlier problems; otherwise an input whose cell
    // was refused could bring further complaints. At most one of them is reported.
    if (!Failed()) {
        std::string missing;
        // Names the gaps in the order of the inputs: flags {true, false, true} add only the second
        // input's name. A flag exists only once an exercise is set, which makes the dereference
        // valid.
        for (std::size_t i = 0; i < given_.size(); ++i) {
            if (!given_[i])
                missing.append(" ").append(command_.exercise->inputs[i].name);
        }
        if (!missing.empty())
            error_ = "missing inputs of exercise " + std::to_string(command_.exercise->number) + ":" + missing;
        else if (command_.statesChart && !(command_.exercise && command_.exercise->hasStatesChart))
            error_ = "--states-chart is for exercise 6 only";
        else if (command_.magneticChart && !command_.lineFile)
            error_ = "--magnetic-chart is for own lines only";
        else if (command_.map && !command_.lineFile)
            error_ = "--map is for own lines only";
        else if (command_.mapCsvFile && !command_.lineFile)
            error_ = "--map-csv is for own lines only";
    }
    if (Failed())
        return ArgumentError{error_};
    return command_;
}

}  // namespace cli
