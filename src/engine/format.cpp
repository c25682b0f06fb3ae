#include "engine/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <version>

namespace engine {
namespace {

// One conversion of a format: "%[width][.precision][z]type". Flags and run-time widths are left to the C
// library.
struct Conversion {
    std::size_t width = 0;
    int precision = -1;  // none given
    bool sizeT = false;
    char type = 0;
    const char* end = nullptr;  // past the type
};

// Precisions above this are handed to the C library: the buffer below holds the longest "%f" of a double
// (309 digits) with this many decimals.
constexpr int LargestPrecision = 40;

bool ReadConversion(const char* at, Conversion& conversion)
{
    auto number = [&at]() {
        std::size_t value = 0;
        for (; *at >= '0' && *at <= '9' && value < 1000; ++at)
            value = value * 10 + static_cast<std::size_t>(*at - '0');
        return value;
    };
    if (*at == '0')
        return false;  // the zero flag
    conversion.width = number();
    if (*at == '.') {
        ++at;
        const std::size_t precision = number();
        if (precision > LargestPrecision)
            return false;
        conversion.precision = static_cast<int>(precision);
    }
    if (*at == 'z') {
        conversion.sizeT = true;
        ++at;
    }
    conversion.type = *at;
    conversion.end = at + 1;
    return conversion.width < 1000;
}

#if __cpp_lib_to_chars >= 201611L
#if defined(__SIZEOF_INT128__)
// "%.<precision>f" of a double below 2⁵³ in magnitude, with at most 17 decimals, worked in integers: the
// magnitude is m·2⁻ˢ exactly (m and s from its bits), so m·10^precision / 2ˢ rounded to the nearest
// integer, a tie to the even one, is its decimals rounded as the C library rounds the exact value. Writes
// them at `out` and returns past them; nullptr where they do not fit 64 bits, for to_chars to write.
char* FixedFromIntegers(char* out, double value, int precision)
{
    constexpr std::uint64_t Powers[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                        100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                        1000000000000ull, 10000000000000ull, 100000000000000ull,
                                        1000000000000000ull, 10000000000000000ull, 100000000000000000ull};
    constexpr int MostDecimals = 17;  // m·10¹⁷ < 2¹¹⁰
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value) & ~(std::uint64_t{1} << 63);
    const std::uint64_t biasedExponent = bits >> 52;
    if (precision > MostDecimals || biasedExponent > 1075)  // 2⁵³ and more, infinities, not-a-numbers
        return nullptr;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biasedExponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const auto shift = static_cast<unsigned>(biasedExponent == 0 ? 1074 : 1075 - biasedExponent);
    const std::uint64_t scale = Powers[precision];
    using Wide = unsigned __int128;
    Wide decimals = 0;  // a shift of 111 and more leaves less than half of one: 0
    if (shift == 0) {
        decimals = Wide{m} * scale;
    } else if (shift < 111) {
        const Wide scaled = Wide{m} * scale;
        decimals = scaled >> shift;
        const Wide rest = scaled - (decimals << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (decimals & 1) != 0))
            ++decimals;
    }
    if (decimals >> 64 != 0)
        return nullptr;
    const auto whole = static_cast<std::uint64_t>(decimals);
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 20, whole / scale).ptr;
    if (precision == 0)
        return out;
    *out++ = '.';
    char places[20];
    const char* end = std::to_chars(places, places + sizeof places, whole % scale).ptr;
    const auto written = static_cast<int>(end - places);
    for (int zero = written; zero < precision; ++zero)
        *out++ = '0';
    for (const char* digit = places; digit < end; ++digit)
        *out++ = *digit;
    return out;
}
#endif

// A double as "%f", "%e" or "%g" writes it in the "C" locale: std::to_chars rounds the exact binary value
// correctly, as glibc does, and spells infinities and not-a-number values as it does ("inf", "-nan").
bool AppendDouble(std::string& text, double value, const Conversion& conversion)
{
    std::chars_format style = std::chars_format::fixed;
    if (conversion.type == 'e')
        style = std::chars_format::scientific;
    else if (conversion.type == 'g')
        style = std::chars_format::general;
    char digits[400];
    const int precision = conversion.precision < 0 ? 6 : conversion.precision;
    char* end = nullptr;
    if (style == std::chars_format::fixed) {
        end = WriteFixed(digits, value, precision);
    } else {
        const auto written = std::to_chars(digits, digits + sizeof digits, value, style, precision);
        if (written.ec != std::errc())
            return false;
        end = written.ptr;
    }
    const std::size_t length = static_cast<std::size_t>(end - digits);
    if (length < conversion.width)
        text.append(conversion.width - length, ' ');
    text.append(digits, length);
    return true;
}
#else
// A standard library without std::to_chars for doubles (the browser edition's) leaves them to the C library.
bool AppendDouble(std::string&, double, const Conversion&)
{
    return false;
}
#endif

template <typename Integer>
void AppendInteger(std::string& text, Integer value, std::size_t width)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const std::size_t length = static_cast<std::size_t>(written.ptr - digits);
    if (length < width)
        text.append(width - length, ' ');
    text.append(digits, length);
}

// Appends what `format` writes of the plain conversions the reports use (numbers, texts, characters);
// false, with `text` as it may have been left half-way, at the first conversion it leaves to the C library.
bool AppendPlain(std::string& text, const char* format, std::va_list arguments)
{
    const char* at = format;
    while (*at) {
        const char* percent = at;
        while (*percent && *percent != '%')
            ++percent;
        text.append(at, static_cast<std::size_t>(percent - at));
        if (!*percent)
            return true;
        Conversion conversion;
        if (!ReadConversion(percent + 1, conversion))
            return false;
        switch (conversion.type) {
        case 'f':
        case 'e':
        case 'g':
            if (conversion.sizeT || !AppendDouble(text, va_arg(arguments, double), conversion))
                return false;
            break;
        case 'd':
        case 'i':
            if (conversion.sizeT || conversion.precision >= 0)
                return false;
            AppendInteger(text, va_arg(arguments, int), conversion.width);
            break;
        case 'u':
            if (conversion.precision >= 0)
                return false;
            if (conversion.sizeT)
                AppendInteger(text, va_arg(arguments, std::size_t), conversion.width);
            else
                AppendInteger(text, va_arg(arguments, unsigned), conversion.width);
            break;
        case 's':
        case 'c':
        case '%':
            if (conversion.sizeT || conversion.precision >= 0 || conversion.width > 0)
                return false;
            if (conversion.type == 's')
                text.append(va_arg(arguments, const char*));
            else if (conversion.type == 'c')
                text.push_back(static_cast<char>(va_arg(arguments, int)));
            else
                text.push_back('%');
            break;
        default:
            return false;
        }
        at = conversion.end;
    }
    return true;
}

void AppendWithCLibrary(std::string& text, const char* format, std::va_list arguments)
{
    // Most texts fit the stack buffer; only longer ones are formatted a second time, in place.
    char buffer[256];
    std::va_list retry;
    va_copy(retry, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.append(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(length));
        std::vsnprintf(text.data() + start, static_cast<std::size_t>(length) + 1, format, retry);
    }
    va_end(retry);
}

// The reports' numbers are written without the C library's printf, whose setting up of a stream for every
// call costs more than the digits; a format with anything else (flags, "%X", "%.*s") goes to it whole.
void AppendList(std::string& text, const char* format, std::va_list arguments)
{
    const std::size_t start = text.size();
    std::va_list whole;
    va_copy(whole, arguments);
    if (!AppendPlain(text, format, arguments)) {
        text.resize(start);
        AppendWithCLibrary(text, format, whole);
    }
    va_end(whole);
}

}  // namespace

char* WriteFixed(char* out, double value, int precision)
{
#if __cpp_lib_to_chars >= 201611L
#if defined(__SIZEOF_INT128__)
    if (char* end = FixedFromIntegers(out, value, precision))
        return end;
#endif
    return std::to_chars(out, out + FixedTextRoom, value, std::chars_format::fixed, precision).ptr;
#else
    char text[FixedTextRoom + 1];
    const int length = std::snprintf(text, sizeof text, "%.*f", precision, value);
    const std::size_t written = length > 0 ? std::min(static_cast<std::size_t>(length), FixedTextRoom) : 0;
    return std::copy(text, text + written, out);
#endif
}

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text;
    AppendList(text, format, arguments);
    va_end(arguments);
    return text;
}

void AppendFormat(std::string& text, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    AppendList(text, format, arguments);
    va_end(arguments);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string FormatNumber(const std::string& format, double value)
{
    return Format(format.c_str(), value);
}
#pragma GCC diagnostic pop

}  // namespace engine
