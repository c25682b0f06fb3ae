/*
 * Turns the command line into either a StartArguments or a text to print, help and refusals alike.
 * Help is looked for first, then one pass over the words fills the result and stops at the first
 * word it cannot accept.
 */
#include "ui/start_arguments.h"

#include <algorithm>

namespace {

constexpr const char* UsageLine = "Usage: trasol [--line] [FILE]\n";

constexpr const char* Help = R"(
Shows Trasol's intro, and after it the choice of the six exercises, or with --line the own line's editor
at once.
FILE is a line file (see trasol-line(5)); it opens in the own line's editor. "--" ends the options, for a
file whose name starts with "-". Qt's standard options, such as -platform NAME, are taken as well.
)";

bool IsHelp(const std::string& word)
{
    return word == "--help" || word == "-h";
}

std::string Refusal(const std::string& reason)
{
    return "trasol: " + reason + "\n" + UsageLine;
}

}  // namespace

std::variant<StartArguments, std::string> ParseStartArguments(std::span<const std::string> arguments)
{
    // Help wins over whatever else stands among the options, as it does for trasol-cli.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    // Looks only before "--", so "-- --help" names a file, while "a b --help" gives the help and
    // not the refusal of a second file.
    if (std::any_of(arguments.begin(), optionsEnd, IsHelp))
        return std::string(UsageLine) + Help;
    StartArguments start;
    bool optionsEnded = false;
    for (const std::string& word : arguments) {
        // A lone "-" counts as an option too and is refused as unknown.
        if (!optionsEnded && word.starts_with("-")) {
            // Reached only for the first "--"; a second one is taken as a file name.
            if (word == "--")
                optionsEnded = true;
            else if (word == "--line")
                start.ownLine = true;
            else
                return Refusal("unknown option " + word);
        } else if (start.lineFile) {
            return Refusal("one line file at a time: \"" + word + "\" is a second");
        } else {
            start.lineFile = word;
            start.ownLine = true;
        }
    }
    return start;
}
