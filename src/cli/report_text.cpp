#include "cli/report_text.h"

#include <cstring>

#include "engine/windows1250.h"

namespace cli {

std::string TerminalReport(std::string_view windows1250Report)
{
    std::string text = engine::Windows1250ToUtf8(windows1250Report);
    // The lines between the CRs that end them before their LFs, each moved up whole in place.
    std::size_t kept = 0;
    std::size_t start = 0;
    for (std::size_t cr = text.find("\r\n"); cr != std::string::npos; cr = text.find("\r\n", start)) {
        std::memmove(text.data() + kept, text.data() + start, cr - start);
        kept += cr - start;
        start = cr + 1;
    }
    std::memmove(text.data() + kept, text.data() + start, text.size() - start);
    text.resize(kept + text.size() - start);
    return text;
}

}  // namespace cli
