#include "cli/arguments.h"

#include <algorithm>
#include <cstddef>

#include "platform/number_text.h"

namespace cli {
namespace {

std::string Quoted(std::string_view text)
{
    return std::string("\"").append(text).append("\"");
}

// Reads the words in one pass; the first problem found ends the reading.
class Reader {
public:
    explicit Reader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

    std::variant<Command, ArgumentError> Read()
    {
        for (next_ = 0; next_ < arguments_.size() && error_.empty();) {
            const std::string_view word = arguments_[next_++];
            if (word.starts_with("--"))
                Option(word);
            else if (!command_.exercise)
                Task(word);
            else
                Assignment(word);
        }
        if (error_.empty())
            Finish();
        if (!error_.empty())
            return ArgumentError{error_};
        return command_;
    }

private:
    void Option(std::string_view option)
    {
        if (option == "--csv") {
            if (command_.csv)
                error_ = "--csv given twice";
            command_.csv = true;
        } else if (option == "--save") {
            if (const auto path = FileName(option, command_.saveFile.has_value()))
                command_.saveFile = *path;
        } else if (option == "--chart") {
            ChartFile(option, command_.chart);
        } else if (option == "--states-chart") {
            ChartFile(option, command_.statesChart);
        } else {
            error_ = "unknown option " + std::string(option);
        }
    }

    // The word after an option that names a file.
    std::optional<std::string> FileName(std::string_view option, bool alreadyGiven)
    {
        if (alreadyGiven) {
            error_ = std::string(option) + " given twice";
            return std::nullopt;
        }
        if (next_ == arguments_.size()) {
            error_ = std::string(option) + " needs a file name";
            return std::nullopt;
        }
        return std::string(arguments_[next_++]);
    }

    void ChartFile(std::string_view option, std::optional<ChartRequest>& request)
    {
        const auto path = FileName(option, request.has_value());
        if (!path)
            return;
        const auto format = ChartFormatOf(*path);
        if (!format) {
            error_ = *path + ": unknown chart format (the file name must end in .png, .svg or .pdf)";
            return;
        }
        request = ChartRequest{*path, *format};
    }

    void Task(std::string_view word)
    {
        const std::optional<int> number = platform::ParseInt(word);
        command_.exercise = number ? FindExercise(*number) : nullptr;
        if (!command_.exercise) {
            error_ = "unknown exercise " + Quoted(word) + ": TASK is 1 to 6";
            return;
        }
        command_.values.assign(command_.exercise->inputs.size(), 0.0);
        given_.assign(command_.exercise->inputs.size(), false);
    }

    void Assignment(std::string_view word)
    {
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos) {
            error_ = Quoted(word) + " is not NAME=VALUE";
            return;
        }
        const std::string_view name = word.substr(0, equals);
        const std::string_view value = word.substr(equals + 1);
        if (name == "variant")
            Variant(value);
        else
            Input(name, value);
    }

    void Variant(std::string_view value)
    {
        const Exercise& exercise = *command_.exercise;
        if (exercise.variantCount == 0) {
            error_ = "exercise " + std::to_string(exercise.number) + " has no variant";
            return;
        }
        if (variantGiven_) {
            error_ = "variant given twice";
            return;
        }
        variantGiven_ = true;
        const std::optional<int> variant = platform::ParseInt(value);
        if (!variant) {
            error_ = "variant: " + Quoted(value) + " is not an integer";
            return;
        }
        command_.variant = *variant;
    }

    void Input(std::string_view name, std::string_view value)
    {
        const Exercise& exercise = *command_.exercise;
        const auto found = std::find_if(exercise.inputs.begin(), exercise.inputs.end(),
                                        [name](const InputName& input) { return input.name == name; });
        if (found == exercise.inputs.end()) {
            error_ = "exercise " + std::to_string(exercise.number) + " has no input " + Quoted(name);
            return;
        }
        const auto index = static_cast<std::size_t>(found - exercise.inputs.begin());
        if (given_[index]) {
            error_ = std::string(name) + " given twice";
            return;
        }
        given_[index] = true;
        const std::optional<double> number = platform::ParseDouble(value);
        if (!number) {
            error_ = std::string(name) + ": " + Quoted(value) + " is not a number";
            return;
        }
        command_.values[index] = *number;
    }

    void Finish()
    {
        if (!command_.exercise) {
            error_ = "no exercise given (usage: trasol-cli TASK NAME=VALUE..., or trasol-cli --help)";
            return;
        }
        std::string missing;
        for (std::size_t i = 0; i < given_.size(); ++i) {
            if (!given_[i])
                missing.append(" ").append(command_.exercise->inputs[i].name);
        }
        if (!missing.empty()) {
            error_ = "missing inputs of exercise " + std::to_string(command_.exercise->number) + ":" + missing;
            return;
        }
        if (command_.statesChart && !command_.exercise->hasStatesChart)
            error_ = "--states-chart is for exercise 6 only";
    }

    const std::vector<std::string_view>& arguments_;
    std::size_t next_ = 0;
    Command command_;
    std::vector<bool> given_;
    bool variantGiven_ = false;
    std::string error_;
};

}  // namespace

std::variant<Command, ArgumentError> ParseArguments(const std::vector<std::string_view>& arguments)
{
    const bool help = std::any_of(arguments.begin(), arguments.end(),
                                  [](std::string_view word) { return word == "--help" || word == "-h"; });
    if (help) {
        Command command;
        command.help = true;
        return command;
    }
    return Reader(arguments).Read();
}

}  // namespace cli
