/*
 * Strips the marks in one pass.
 */
#include "platform/mnemonics.h"

namespace platform {

std::string WithoutMnemonics(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Steps over the '&' so that the next character is copied unexamined: "S&ave" gives "Save"
        // and "&&" gives "&".
        if (text[i] == '&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

std::string ShownText(ControlKind kind, std::string_view text)
{
    return kind == ControlKind::Text ? std::string(text) : WithoutMnemonics(text);
}

}  // namespace platform
