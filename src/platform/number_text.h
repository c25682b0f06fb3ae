#pragma once

// The rules by which a dialog's numeric field is read and written, free of any toolkit so that the
// command-line tool and the fuzzer apply exactly what the dialogs apply.
//
// Reading takes at most the first 31 characters of the field, skips blanks and tabs on both sides and
// accepts only a decimal number in the C locale, whatever the user's locale:
//   [+|-] digits [. [digits]] [(e|E) [+|-] digits]   or   [+|-] . digits [(e|E) [+|-] digits]
// ints take the same form without full stop and exponent. A value that reads as zero must be written
// with the digit 0 first, so "-0", "+0" and ".0" are refused; so are "inf", "nan", hexadecimal numbers,
// a decimal comma, an empty field, and a number beyond the range of the type (1e400, 1e-400,
// 2147483648 for an int).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A field is read through a buffer of 32 characters, the terminating zero included: what follows its
// first 31 characters is never read.
inline constexpr std::size_t FieldCharacters = 31;

// Whether a field holding `text` reads all of it: nothing but blanks follows its first 31 characters. A
// number given elsewhere under the fields' rules (a command line, a batch cell) is refused where this is
// false, since the field would compute from a number cut short.
bool FieldReadsWhole(std::string_view text);

// The messages that refuse a field.
inline constexpr std::string_view NumberMessage = "Please enter a number.";
inline constexpr std::string_view IntegerMessage = "Please enter an integer.";
std::string IntegerRangeMessage(int min, int max);  // "Please enter an integer between 1 and 4."

// `text` is the field's text in UTF-8; nothing when the rules above refuse it.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

// A value as its field shows it: printf "%.15g" and "%d", with a full stop whatever the locale.
std::string DoubleText(double value);
std::string IntText(int value);

}  // namespace platform
