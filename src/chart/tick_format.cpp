/*
 * Formats an axis number only after scanning its printf format by hand. TakesOneDouble walks the
 * text and hands each conversion to SkipDoubleConversion, which moves the shared index past it. A
 * format that fails the scan never reaches engine::FormatNumber.
 */
#include "chart/tick_format.h"

#include <cctype>
#include <cstring>

#include "engine/format.h"

namespace {

bool IsDigit(char c)
{
    // std::isdigit is undefined for negative values, which a plain char may hold.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Skips up to three digits; false if there are more.
bool SkipNumber(const std::string& format, std::size_t& i)
{
    std::size_t digits = 0;
    while (i < format.size() && IsDigit(format[i])) {
        ++i;
        ++digits;
    }
    return digits <= 3;
}

// Reads the conversion that starts after the '%' at `i`; false if it is not one for a double.
bool SkipDoubleConversion(const std::string& format, std::size_t& i)
{
    // std::strchr also finds the terminating zero of its list, so a zero character inside the
    // format must be excluded separately.
    while (i < format.size() && std::strchr("-+ #0", format[i]) && format[i] != '\0')
        ++i;
    if (!SkipNumber(format, i))
        return false;
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (!SkipNumber(format, i))
            return false;
    }
    if (i < format.size() && format[i] == 'l')
        ++i;
    if (i >= format.size() || !std::strchr("fFeEgGaA", format[i]) || format[i] == '\0')
        return false;
    ++i;
    return true;
}

bool TakesOneDouble(const std::string& format)
{
    int conversions = 0;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i++] != '%')
            continue;
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        // "%.1f/%.1f" fails here on its second conversion, and "%*f" on the star, which is neither
        // flag, digit nor conversion letter.
        if (!SkipDoubleConversion(format, i) || ++conversions > 1)
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> FormatTick(const std::string& format, double value)
{
    if (!TakesOneDouble(format))
        return std::nullopt;
    return engine::FormatNumber(format, value);
}
