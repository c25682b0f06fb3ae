/*
 * Lays the cases side by side, a pair of columns each, in one string.
 */
#include "cli/profiles_csv.h"

#include <cstddef>

#include "engine/format.h"

namespace cli {

std::string ProfilesCsv(const std::vector<exercises::CaseProfile>& cases)
{
    std::string csv = "x";
    for (const exercises::CaseProfile& c : cases)
        csv += "," + c.name + ".Ex," + c.name + ".Ey";
    csv += "\n";
    // front() needs at least one case; without any, the result is just the header "x".
    if (cases.empty())
        return csv;
    const auto& x = cases.front().profile.x;
    for (std::size_t k = 0; k < x.size(); ++k) {
        csv += engine::Format("%.17g", x[k]);
        // Same case order as the header. Every case needs at least as many Ex and Ey values as the
        // first has x.
        for (const exercises::CaseProfile& c : cases)
            csv += engine::Format(",%.17g,%.17g", c.profile.Ex[k], c.profile.Ey[k]);
        csv += "\n";
    }
    return csv;
}

}  // namespace cli
