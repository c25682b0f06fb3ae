/*
 * Turns the words of the command line into a Command or the message of what is wrong with them. A
 * help word anywhere wins over everything else, and a batch option in first place goes to a short
 * reader of its own. Other command lines pass through Reader, which sorts the words one by one and
 * hands them to a CommandBuilder, whose Finish gives the result.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <cstddef>

#include "cli/command_builder.h"
#include "cli/output_kinds.h"
#include "cli/workbook_format.h"

namespace cli {
namespace {

constexpr std::string_view BatchOption = "--batch";
constexpr std::string_view BatchTemplateOption = "--batch-template";

bool IsBatchOption(std::string_view word)
{
    return word == BatchOption || word == BatchTemplateOption;
}

std::string StandsAlone(std::string_view option)
{
    return std::string(option) + " stands alone: trasol-cli " + std::string(option) +
           (option == BatchOption ? " FILE" : " TASK");
}

// Reads the words in one pass; the first problem found ends the reading.
class Reader {
public:
    // Keeps only a reference, so the list of words must outlive the reader.
    explicit Reader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

    std::variant<Command, ArgumentError> Read()
    {
        // The loop header does not advance next_: the body takes one word and NextWord may take
        // another, so an option's argument is not read again as a word of its own.
        for (next_ = 0; next_ < arguments_.size() && !builder_.Failed();) {
            const std::string_view word = arguments_[next_++];
            if (word.starts_with("--"))
                Option(word);
            else if (!builder_.HasExerciseOrLine())
                builder_.ExerciseNumber(word);
            else
                Assignment(word);
        }
        // With no words at all the loop does not run, and Finish alone decides the answer.
        return builder_.Finish();
    }

private:
    // A batch option gets here only when it is not the first word, as in "TASK --batch FILE", and
    // is then refused.
    void Option(std::string_view option)
    {
        if (option == "--csv")
            builder_.Csv();
        else if (const OutputKind* output = OutputOfOption(option))
            builder_.File(*output, option, NextWord());
        else if (IsBatchOption(option))
            builder_.Fail(StandsAlone(option));
        else
            builder_.Fail(std::string("unknown option ").append(option));
    }

    // The word after an option, taken as its argument; nothing at the end of the command line.
    std::optional<std::string_view> NextWord()
    {
        // The next word is taken as it stands, even one beginning with "--".
        if (next_ == arguments_.size())
            return std::nullopt;
        return arguments_[next_++];
    }

    void Assignment(std::string_view word)
    {
        // Splits at the first equals sign, so "a=b=c" gives the name "a" and the value "b=c".
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos)
            builder_.Fail(std::string("\"").append(word).append("\" is not NAME=VALUE"));
        else
            builder_.Assign(word.substr(0, equals), word.substr(equals + 1));
    }

    const std::vector<std::string_view>& arguments_;
    std::size_t next_ = 0;
    CommandBuilder builder_;
};

// trasol-cli --batch FILE, trasol-cli --batch-template TASK|line.
std::variant<Command, ArgumentError> ReadBatchOption(const std::vector<std::string_view>& arguments)
{
    // The list must not be empty and must begin with a batch option; ParseArguments checks both
    // before calling.
    const std::string_view option = arguments[0];
    const bool batch = option == BatchOption;
    if (arguments.size() == 1)
        return ArgumentError{std::string(option) + (batch ? " needs a file name" : " needs an exercise number")};
    // The template may name the workbook it is written to.
    const bool templateFile = !batch && arguments.size() == 3 && !arguments[2].starts_with("--");
    // A second word is right for both options, a third only for the template and only if it does
    // not look like an option: "--batch a b" is refused.
    if (arguments.size() > 2 && !templateFile)
        return ArgumentError{StandsAlone(option)};
    Command command;
    if (batch) {
        command.batchFile = std::string(arguments[1]);
        return command;
    }
    if (arguments[1] == LineTask) {
        command.lineBatchTemplate = true;
    } else {
        const auto exercise = ReadExercise(arguments[1]);
        if (const auto* error = std::get_if<ArgumentError>(&exercise))
            return *error;
        command.batchTemplate = std::get<const Exercise*>(exercise);
    }
    if (templateFile) {
        // The format is only tested here, not stored; the command carries just the file name.
        if (!WorkbookFormatOf(arguments[2])) {
            return ArgumentError{std::string(arguments[2]) +
                                 ": unknown workbook format (the file name must end in .xlsx or .ods)"};
        }
        command.batchTemplateFile = std::string(arguments[2]);
    }
    return command;
}

}  // namespace

std::variant<Command, ArgumentError> ParseArguments(const std::vector<std::string_view>& arguments)
{
    // Every word is searched, even one that would be an option's argument, so "--save --help" asks
    // for help.
    const bool help = std::any_of(arguments.begin(), arguments.end(),
                                  [](std::string_view word) { return word == "--help" || word == "-h"; });
    if (help) {
        Command command;
        command.help = true;
        return command;
    }
    if (!arguments.empty() && IsBatchOption(arguments[0]))
        return ReadBatchOption(arguments);
    return Reader(arguments).Read();
}

}  // namespace cli
