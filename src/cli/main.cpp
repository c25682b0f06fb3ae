// trasol-cli: Trasol's exercises from a shell, for answer keys, batch checks and spreadsheets.

#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/complaint.h"
#include "cli/line_run.h"
#include "cli/run_command.h"
#include "engine/heap_reuse.h"

// Both parsers hand back their error as a value, and this turns it into one complaint and the exit
// status.
static int WrongArguments(const cli::ArgumentError& error)
{
    cli::Complain(error.message);
    return cli::ExitWrongArguments;
}

int main(int argc, char** argv)
{
    engine::ReuseHeapForComputations();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (cli::IsLineCommand(arguments)) {
        // The first word only selects this parser and is dropped, so the line parser sees just
        // what follows it. begin() + 1 relies on IsLineCommand being false for an empty argument
        // list.
        const auto line = cli::ParseLineArguments({arguments.begin() + 1, arguments.end()});
        if (const auto* error = std::get_if<cli::ArgumentError>(&line))
            return WrongArguments(*error);
        return cli::RunLineCommand(std::get<cli::LineCommand>(line));
    }
    const auto parsed = cli::ParseArguments(arguments);
    if (const auto* error = std::get_if<cli::ArgumentError>(&parsed))
        return WrongArguments(*error);
    return cli::RunCommand(std::get<cli::Command>(parsed));
}
