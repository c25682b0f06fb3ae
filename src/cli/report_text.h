#pragma once

#include <string>
#include <string_view>

namespace cli {

// A report as a terminal or a pipe wants it: the Windows-1250 bytes the dialogs keep, as UTF-8 with LF
// line ends.
std::string TerminalReport(std::string_view windows1250Report);

}  // namespace cli
