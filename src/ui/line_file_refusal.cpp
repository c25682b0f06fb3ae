/*
 * Builds the messages for refused files; the two public functions differ only in the heading they
 * pass to Refusal().
 */
#include "ui/line_file_refusal.h"

#include <algorithm>

#include "engine/format.h"

namespace {

std::string Refusal(std::string_view heading, std::span<const std::string> reasons)
{
    std::string message(heading);
    // first() must not be asked for more than the span holds. Of 250 reasons 100 are listed, then
    // the closing count.
    for (const std::string& reason : reasons.first(std::min(reasons.size(), ListedReasonsLimit)))
        message.append("\n").append(reason);
    if (reasons.size() > ListedReasonsLimit)
        engine::AppendFormat(message, "\n… (pokazano pierwsze %zu z %zu)", ListedReasonsLimit, reasons.size());
    return message;
}

}  // namespace

std::string LineFileRefusal(std::span<const std::string> reasons)
{
    return Refusal("Nie można otworzyć pliku linii:", reasons);
}

std::string MeasurementsFileRefusal(std::span<const std::string> reasons)
{
    return Refusal("Nie można otworzyć pliku pomiarów:", reasons);
}
