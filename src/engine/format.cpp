#include "engine/format.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::string FormatList(const char* format, std::va_list arguments)
{
    // Report lines fit the stack buffer; only longer texts are formatted a second time.
    char buffer[256];
    std::va_list retry;
    va_copy(retry, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    std::string text;
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, retry);
    }
    va_end(retry);
    return text;
}

}  // namespace

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string FormatNumber(const std::string& format, double value)
{
    return Format(format.c_str(), value);
}
#pragma GCC diagnostic pop

}  // namespace engine
