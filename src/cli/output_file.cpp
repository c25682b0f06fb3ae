#include "cli/output_file.h"

#include <cerrno>
#include <cstring>

#include "engine/report_file.h"

namespace cli {

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes)
{
    errno = 0;
    const engine::SaveOutcome outcome = engine::SaveReportFile(path, bytes);
    const int error = errno;
    switch (outcome) {
    case engine::SaveOutcome::Saved:
        return std::nullopt;
    case engine::SaveOutcome::CannotOpen:
        return error != 0 ? std::strerror(error) : "cannot be opened for writing";
    case engine::SaveOutcome::WriteFailed:
        break;
    }
    return std::string("written only in part") + (error != 0 ? std::string(": ") + std::strerror(error) : "");
}

}  // namespace cli
