#pragma once

// How deep a line file nests, told before the TOML parser reads it. The parser recurses once per level of
// nested lists and inline tables, and builds (and later frees, recursively again) one table per part of a
// dotted key or table header: a file of a few hundred kilobytes such as `[a.a.a.…]` would use up the stack.
// A line file needs one level of lists (`A = [x, y]`) and keys of one part; it may nest and dot up to
// eight times as much, which a hand-written file never needs and the parser handles with a few kilobytes
// of stack.

#include <optional>
#include <string>
#include <string_view>

namespace line {

inline constexpr int MaxNesting = 8;   // lists and inline tables inside one another
inline constexpr int MaxKeyParts = 8;  // parts of a dotted key or table header: a.b.c has three

struct NestingRefusal {
    unsigned line = 1;    // from 1
    unsigned column = 1;  // in characters, from 1, as the parser counts them
    std::string reason;        // one line of English
    std::string reasonPolish;  // the same in Polish, as the editor says it
};

// The first place where `text` nests or dots a key deeper than the limits, or nothing. Strings (basic,
// literal, multi-line) and comments are read as TOML reads them, so that brackets and dots inside them do
// not count, and every character is looked at once. Past a syntax error the answer may refuse more
// than needed, never less: the parser stops at the error and reads nothing beyond it.
std::optional<NestingRefusal> FindTooDeepNesting(std::string_view text);

}  // namespace line
