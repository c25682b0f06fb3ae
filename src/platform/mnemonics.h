#pragma once

// Mnemonics: in the text of a button, check box, radio button, group box or menu entry, '&' marks the
// letter after it, which is underlined and which Alt with that letter presses; "&&" stands for one '&'.

#include <string>
#include <string_view>

#include "platform/dialog_template.h"

namespace platform {

// The text as it reads and shows: each marking '&' left out, "&&" as one '&'. A '&' at the very end
// marks no letter and is left out too, as the desktop toolkit draws it.
std::string WithoutMnemonics(std::string_view text);

// What a control of `kind` shows of its text `text`: a static text shows it as it is, every other
// control without its mnemonics.
std::string ShownText(ControlKind kind, std::string_view text);

}  // namespace platform
