/*
 * Formats printf-style arguments into strings, with both variadic functions handing their argument
 * list to one helper that appends to existing text.
 */
#include "engine/format.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

void AppendList(std::string& text, const char* format, std::va_list arguments)
{
    // Report lines fit the stack buffer; only longer texts are formatted a second time, in place.
    char buffer[256];
    std::va_list retry;
    // The first vsnprintf uses up the argument list, so a second pass needs its own copy, taken
    // beforehand.
    va_copy(retry, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    // The length excludes the terminator: 255 characters still fit, 256 take the second pass. A
    // negative length, an encoding error, appends nothing.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.append(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(length));
        // The extra 1 lets the terminator land on the string's own closing null.
        std::vsnprintf(text.data() + start, static_cast<std::size_t>(length) + 1, format, retry);
    }
    va_end(retry);
}

}  // namespace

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
