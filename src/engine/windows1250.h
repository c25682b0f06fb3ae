#pragma once

// Reports are stored and saved as Windows-1250 bytes; the program builds and shows them as Unicode.
// This unit is the one place where the two meet.

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to Windows-1250. A character the code page cannot hold, and a malformed UTF-8 sequence,
// become '?'.
std::string Utf8ToWindows1250(std::string_view utf8);

// Windows-1250 to UTF-8. The five bytes the code page leaves undefined map to the C1 control of the
// same number, so every byte string survives the round trip.
std::string Windows1250ToUtf8(std::string_view bytes);

}  // namespace engine
