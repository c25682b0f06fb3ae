#pragma once

// A Command filled piece by piece, with the checks and the messages of trasol-cli's command line: the words
// of the command line and the cells of a batch row go through the same steps. A problem with the task ends
// the building, as the exercise decides what the rest means; every other problem is noted and the building
// goes on, so that a batch row's message names each cell refused, one after the other separated by "; "
// (the command line stops reading at its first problem).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/output_kinds.h"

namespace cli {

// The task of an own line in a batch row, and of the batch template for own lines.
inline constexpr std::string_view LineTask = "line";

// The exercise the word TASK names, or why it names none.
std::variant<const Exercise*, ArgumentError> ReadExercise(std::string_view word);

class CommandBuilder {
public:
    // The exercise's number; it comes before any input or the variant.
    void ExerciseNumber(std::string_view word);
    // An own line instead of an exercise, from the line file `path`: it takes no inputs and no variant,
    // and its files are the saved report, the chart and the profiles.
    void Line(std::string_view path);
    // NAME=VALUE: an input of the exercise, or the variant.
    void Assign(std::string_view name, std::string_view value);
    void Csv();
    // The file of `output`, named by the option or column `naming`; `path` is nothing when the option
    // ended the command line.
    void File(const OutputKind& output, std::string_view naming, std::optional<std::string_view> path);
    // A problem the caller found itself, such as an option nobody knows.
    void Fail(std::string message);

    bool HasExerciseOrLine() const { return command_.exercise != nullptr || command_.lineFile.has_value(); }
    bool Failed() const { return !error_.empty(); }

    // The command, or the first problem; checks that every input is given.
    std::variant<Command, ArgumentError> Finish();

private:
    void Refuse(std::string message);
    void Variant(std::string_view value);
    void Input(std::string_view name, std::string_view value);
    // Whether the form's field would read the whole of `value`, given for `name`; refuses it where the
    // field would compute from a number cut short.
    bool FitsField(std::string_view name, std::string_view value);
    // The path, or nothing after a failure: named twice, or not named at all.
    std::optional<std::string> FileName(std::string_view option, bool alreadyGiven,
                                        std::optional<std::string_view> path);
    void Chart(std::string_view option, std::optional<std::string_view> path, std::optional<ChartRequest>& request);

    Command command_;
    std::vector<bool> given_;
    bool variantGiven_ = false;
    std::string error_;
};

}  // namespace cli
