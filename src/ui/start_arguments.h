#pragma once

// The program's command line, read without opening anything:
//   trasol [--line] [FILE]
// FILE is a line file; it opens in the own line's editor, so it implies --line. Options may stand before
// or after FILE; "--" ends them, so that a file whose name starts with "-" can be named.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

// What the program was asked to open after the intro.
struct StartArguments {
    bool ownLine = false;                           // the own line's editor (with the file, if any)
    std::optional<std::filesystem::path> lineFile;  // a line file to open in it
};

// `arguments` are the words after the program's name, as Qt leaves them once it has taken its own options
// (-platform and the like). Anything but a start — --help, an unknown option, a second file — gives
// the text to print on standard error, whole lines each ended by a line end, after which the program ends
// with ExitWrongArguments.
std::variant<StartArguments, std::string> ParseStartArguments(std::span<const std::string> arguments);

// The exit status of a command line the program does not start with.
inline constexpr int ExitWrongArguments = 2;
