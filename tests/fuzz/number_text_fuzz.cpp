// The number reader of the input fields against a short statement of what the fields accept:
//
//   Of the field's text only the first 31 characters count. Around the number there may be blanks and
//   tabs, nothing else. The number is an optional sign, digits with an optional full stop (at least one
//   digit in all), and an optional exponent: e or E, an optional sign, digits. Its value is what strtod
//   makes of it in the C locale, so a number below the least double reads as zero; a number that reads as
//   zero must be written with the digit 0 first, and a number that overflows a double is refused. An
//   integer field takes the same form without full stop and exponent, and only values an int can hold.
//
// A field's text comes from the toolkit as UTF-8; input that is not UTF-8 is only read for safety.
// Besides, every value accepted and written back as the field shows it ("%.15g", "%d") reads again as a
// number of the same text, unless the text shown, rounded to 15 digits, overflows.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_text.h"

namespace {

using fuzzing::Require;

// The first 31 characters of `text`, or nothing when it is not well-formed UTF-8.
std::optional<std::string> FieldText(std::string_view text)
{
    std::string field;
    int characters = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80)
            length = 1, c = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, c = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, c = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, c = lead & 0x07u;
        else
            return std::nullopt;
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = c << 6 | (next & 0x3Fu);
        }
        const bool shortest = length == 1 || (length == 2 && c >= 0x80) || (length == 3 && c >= 0x800) ||
                              (length == 4 && c >= 0x10000);
        if (!shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return std::nullopt;
        if (characters < 31)
            field.append(text.substr(i, length));
        ++characters;
        i += length;
    }
    return field;
}

std::optional<double> ExpectedDouble(const std::string& field)
{
    static const std::regex decimal(R"([ \t]*([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?)[ \t]*)");
    std::smatch match;
    if (!std::regex_match(field, match, decimal))
        return std::nullopt;
    const std::string number = match[1];
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value))
        return std::nullopt;
    if (value == 0 && number.front() != '0')
        return std::nullopt;
    return value;
}

std::optional<int> ExpectedInt(const std::string& field)
{
    static const std::regex integer(R"([ \t]*([+-]?[0-9]+)[ \t]*)");
    std::smatch match;
    if (!std::regex_match(field, match, integer))
        return std::nullopt;
    const std::string number = match[1];
    errno = 0;
    const long long value = std::strtoll(number.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    if (value == 0 && number.front() != '0')
        return std::nullopt;
    return static_cast<int>(value);
}

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckWriteBack(double value)
{
    const std::string shown = platform::DoubleText(value);
    const std::optional<double> again = platform::ParseDouble(shown);
    if (!again) {
        Require(std::isinf(std::strtod(shown.c_str(), nullptr)), "a value written back is refused although it fits");
        return;
    }
    Require(platform::DoubleText(*again) == shown, "a value written back reads as a different number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = platform::ParseDouble(text);
    const std::optional<int> integer = platform::ParseInt(text);
    const std::optional<std::string> field = FieldText(text);
    if (!field)
        return 0;

    const std::optional<double> expectedValue = ExpectedDouble(*field);
    Require(value.has_value() == expectedValue.has_value(), "a number field accepts other texts than stated");
    if (value) {
        Require(SameDouble(*value, *expectedValue), "a number field reads another value than strtod");
        CheckWriteBack(*value);
    }

    const std::optional<int> expectedInteger = ExpectedInt(*field);
    Require(integer.has_value() == expectedInteger.has_value(), "an integer field accepts other texts than stated");
    if (integer) {
        Require(*integer == *expectedInteger, "an integer field reads another value than strtoll");
        Require(platform::ParseInt(platform::IntText(*integer)) == integer, "an integer written back reads otherwise");
    }
    return 0;
}
