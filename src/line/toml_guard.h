#pragma once

// What the TOML parser (toml++ 3.3) must not be given. Asked whether a character beyond ASCII is
// whitespace, it reaches a branch it declares unreachable for most of them (Polish letters among them):
// undefined behaviour. It asks so of characters outside quoted texts and comments, and in a multi-line
// text of characters after a backslash. TOML allows neither place a character beyond ASCII, so such a
// file is refused here, before the parser sees it, at the place of the character.

#include <optional>
#include <string_view>

namespace line {

struct TextPlace {
    unsigned line = 1;
    unsigned column = 1;  // in characters, as the parser counts
};

// Where the first character beyond ASCII stands that TOML does not allow there and the parser would
// trip over; nothing when there is none.
std::optional<TextPlace> CharacterTheParserTripsOver(std::string_view text);

}  // namespace line
