/*
 * Converts the whole report to UTF-8, then drops the CR of each CR LF pair; a CR standing alone is
 * kept.
 */
#include "cli/report_text.h"

#include "engine/windows1250.h"

namespace cli {

std::string TerminalReport(std::string_view windows1250Report)
{
    const std::string utf8 = engine::Windows1250ToUtf8(windows1250Report);
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        text += utf8[i];
    }
    return text;
}

}  // namespace cli
