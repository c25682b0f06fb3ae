/*
 * Converts line ends in one pass from left to right that never looks again at what it has written.
 */
#include "platform/line_ends.h"

namespace platform {
namespace {

std::string Replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Near the end substr() gives a shorter piece, which cannot match. `from` must not be
        // empty, or `at` would stop advancing.
        if (text.substr(at, from.size()) == from) {
            result += to;
            at += from.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

}  // namespace

std::string WithCrLf(std::string_view fieldText)
{
    return Replaced(fieldText, "\n", "\r\n");
}

std::string WithLf(std::string_view dialogText)
{
    return Replaced(dialogText, "\r\n", "\n");
}

}  // namespace platform
