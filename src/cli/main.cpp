// trasol-cli: Trasol's exercises from a shell, for answer keys, batch checks and spreadsheets.

#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/run_command.h"

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = cli::ParseArguments(arguments);
    if (const auto* error = std::get_if<cli::ArgumentError>(&parsed)) {
        std::fprintf(stderr, "trasol-cli: %s\n", error->message.c_str());
        return cli::ExitWrongArguments;
    }
    return cli::RunCommand(std::get<cli::Command>(parsed));
}
