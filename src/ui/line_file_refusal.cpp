#include "ui/line_file_refusal.h"

#include <algorithm>

#include "engine/format.h"

std::string LineFileRefusal(std::span<const std::string> reasons)
{
    std::string message = "Nie można otworzyć pliku linii:";
    for (const std::string& reason : reasons.first(std::min(reasons.size(), ListedReasonsLimit)))
        message.append("\n").append(reason);
    if (reasons.size() > ListedReasonsLimit)
        engine::AppendFormat(message, "\n… (pokazano pierwsze %zu z %zu)", ListedReasonsLimit, reasons.size());
    return message;
}
