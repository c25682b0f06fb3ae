#pragma once

// Control characters in text that reaches a terminal or a report: C0 (U+0000–U+001F) other than the tab,
// DEL (U+007F) and C1 (U+0080–U+009F, in UTF-8 the bytes C2 80 … C2 9F). Written raw, an escape
// sequence retitles or clears a terminal and a line end forges a line of a report; so a line's texts may
// not hold them, and a message that quotes what a file holds writes them as escapes.

#include <optional>
#include <string>
#include <string_view>

namespace line {

// The first control character of the UTF-8 text, or nothing.
std::optional<char32_t> FindControlCharacter(std::string_view text);

// The text with every control character written as an escape, so that it stays one line and moves no
// terminal: "\n" and "\r" for line ends, "\x1B" for the other C0 characters and DEL, "\u0085" for C1;
// the tab stays a tab and everything else stays as it is.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace line
