#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

namespace platform {
namespace {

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

// The C locale in force for this thread while the object lives, so that the C library reads and writes
// numbers with a full stop whatever the program's locale is.
class CLocaleScope {
public:
    CLocaleScope() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))), previous_(uselocale(c_)) {}
    ~CLocaleScope()
    {
        uselocale(previous_);
        freelocale(c_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

// An int of the accepted form; nothing beyond the range of int.
std::optional<int> Converted(std::string_view number, int)
{
    if (number.front() == '+')
        number.remove_prefix(1);  // from_chars takes no plus sign
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

// The double nearest to a decimal of the accepted form; nothing beyond the largest double. A number below
// the least double reads as zero, as the C library reads it.
std::optional<double> Converted(std::string_view number, double)
{
    const std::string text(number);
    char* end = nullptr;
    double value = 0;
    {
        const CLocaleScope c;
        value = std::strtod(text.c_str(), &end);
    }
    if (end != text.c_str() + text.size() || std::isinf(value))
        return std::nullopt;
    return value;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text, bool decimal)
{
    const std::string_view number = WithoutBlanks(FirstCharacters(text));
    if (!HasNumberForm(number, decimal))
        return std::nullopt;
    const std::optional<Number> value = Converted(number, Number{});
    if (value && *value == 0 && number.front() != '0')
        return std::nullopt;
    return value;
}

}  // namespace

bool FieldReadsWhole(std::string_view text)
{
    const std::string_view rest = text.substr(FirstCharacters(text).size());
    return std::all_of(rest.begin(), rest.end(), IsBlank);
}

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
    char text[32];  // "%.15g" writes 22 characters at the most: "-1.23456789012345e-308"
    const CLocaleScope c;
    const int length = std::snprintf(text, sizeof text, "%.15g", value);
    return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

std::string IntText(int value)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace platform
