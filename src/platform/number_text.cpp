#include "platform/number_text.h"

#include <charconv>
#include <system_error>
#include <type_traits>

namespace platform {
namespace {

// A field is read through a buffer of 32 characters, the terminating zero included.
constexpr std::size_t FieldCharacters = 31;

// The first 31 characters of UTF-8 text: every byte but a continuation byte starts a character.
std::string_view FirstCharacters(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == FieldCharacters)
            return text.substr(0, i);
    }
    return text;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Moves `at` past the digits there and returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - start;
}

void SkipSign(std::string_view text, std::size_t& at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
}

// Whether `text` is wholly a number of the accepted form; a decimal number may have a fraction and
// an exponent, an integer neither.
bool HasNumberForm(std::string_view text, bool decimal)
{
    std::size_t at = 0;
    SkipSign(text, at);
    std::size_t digits = SkipDigits(text, at);
    if (decimal && at < text.size() && text[at] == '.') {
        ++at;
        digits += SkipDigits(text, at);
    }
    if (digits == 0)
        return false;
    if (decimal && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        SkipSign(text, at);
        if (SkipDigits(text, at) == 0)
            return false;
    }
    return at == text.size();
}

// Whether a decimal number that a double cannot hold is too small rather than too large. The digits before
// the exponent, 31 characters at most, stay within 1e±31, so only an exponent far below zero makes the
// number smaller than the least double: it then reads as zero, as the C library reads it.
bool TooSmallForADouble(std::string_view number)
{
    const std::size_t exponent = number.find_first_of("eE");
    return exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
}

template <typename Number>
std::optional<Number> Parse(std::string_view text, bool decimal)
{
    const std::string_view number = WithoutBlanks(FirstCharacters(text));
    if (!HasNumberForm(number, decimal))
        return std::nullopt;
    std::string_view digits = number;
    if (digits.front() == '+')
        digits.remove_prefix(1);  // from_chars takes no plus sign
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (end != digits.data() + digits.size())
        return std::nullopt;
    bool belowTheLeastDouble = false;
    if constexpr (std::is_floating_point_v<Number>)
        belowTheLeastDouble = error == std::errc::result_out_of_range && TooSmallForADouble(digits);
    if (belowTheLeastDouble)
        value = digits.front() == '-' ? -Number{} : Number{};
    else if (error != std::errc())
        return std::nullopt;
    if (value == 0 && number.front() != '0')
        return std::nullopt;
    return value;
}

}  // namespace

std::string IntegerRangeMessage(int min, int max)
{
    return "Please enter an integer between " + IntText(min) + " and " + IntText(max) + ".";
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text, true);
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text, false);
}

std::string DoubleText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    return std::string(text, end);
}

std::string IntText(int value)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace platform
