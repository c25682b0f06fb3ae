#pragma once

// Where the keyboard goes in a dialog, worked out from its template and the focus alone, the same on
// every toolkit: the control the focus starts on, and the button Enter presses.

#include <cstddef>
#include <optional>

namespace platform {

struct DialogTemplate;

// The first control that takes Tab and is neither hidden nor disabled; nothing if there is none.
std::optional<std::size_t> FirstTabStop(const DialogTemplate& dialogTemplate);

// The button Enter presses with the focus on `focused`: the focused control if it is a push button, else
// the first default push button that is not hidden (a disabled one ignores the press, as it ignores a
// click). Nothing when there is neither: then Enter raises OK.
std::optional<std::size_t> ButtonForEnter(const DialogTemplate& dialogTemplate, std::optional<std::size_t> focused);

}  // namespace platform
