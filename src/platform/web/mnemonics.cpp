/*
 * Drops each marking '&' and copies the character after it.
 */
#include "platform/web/mnemonics.h"

namespace platform::web {

std::string WithoutMnemonics(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stepping past '&' keeps a second one: "A&&B" gives "A&B", "A&" gives "A".
        if (text[i] == '&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

}  // namespace platform::web
