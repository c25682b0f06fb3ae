#include "cli/report_text.h"

#include "engine/windows1250.h"

namespace cli {

std::string TerminalReport(std::string_view windows1250Report)
{
    const std::string utf8 = engine::Windows1250ToUtf8(windows1250Report);
    const std::string_view rest(utf8);
    std::string text;
    text.reserve(utf8.size());
    // The lines between the CRs that end them before their LFs, each appended whole.
    std::size_t start = 0;
    for (std::size_t cr = rest.find("\r\n"); cr != std::string_view::npos; cr = rest.find("\r\n", start)) {
        text.append(rest.substr(start, cr - start));
        start = cr + 1;
    }
    text.append(rest.substr(start));
    return text;
}

}  // namespace cli
