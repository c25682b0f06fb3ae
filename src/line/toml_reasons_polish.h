#pragma once

// The TOML library's reasons for refusing a file, in Polish. The library (toml++ 3.3) writes each reason
// in English from fixed texts, with what it saw put in between ("expected '=', saw 'x'"), after the part
// of the file it was reading ("Error while parsing key-value pair: "). The table holds each fixed text a
// line file can meet beside its Polish; a reason the table does not know is given as the library wrote it.

#include <span>
#include <string>
#include <string_view>

namespace line {

// One of the library's reasons: "{}" where the library puts what it saw, copied as it is into the
// Polish text's "{}" in the same order; "{type}" in the Polish text takes the kind of value the English
// text's "{}" names there ("table", "array", …), in Polish.
struct TomlReason {
    std::string_view english;
    std::string_view polish;
};

// Every reason of the table, in the order of the library's parser.
std::span<const TomlReason> TomlReasons();

// The part of a file the library names before a reason ("key-value pair"), in Polish ("parze klucz–wartość").
std::span<const TomlReason> TomlScopes();

// `description` in Polish, as the library wrote it where the table does not know it.
std::string PolishTomlReason(std::string_view description);

}  // namespace line
