#pragma once

// Line ends of multi-line fields: the dialogs keep their texts with CR LF line ends, as reports are
// saved; a toolkit's text field holds LF alone.

#include <string>
#include <string_view>

namespace platform {

// Every LF of a field's text as CR LF.
std::string WithCrLf(std::string_view fieldText);

// Every CR LF of a dialog's text as LF, the form a field holds; a CR on its own stays.
std::string WithLf(std::string_view dialogText);

}  // namespace platform
