/*
 * Saves bytes through engine::SaveReportFile and turns its outcome into nothing or a sentence for
 * the user, with the system's reason where errno gives one.
 */
#include "cli/output_file.h"

#include <cerrno>
#include <cstring>

#include "engine/report_file.h"

namespace cli {

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes)
{
    // Cleared so that a value left by an earlier call is not reported as the reason.
    errno = 0;
    const engine::SaveOutcome outcome = engine::SaveReportFile(path, bytes);
    // Kept before any string is built, since later library calls may change errno.
    const int error = errno;
    const std::string reason = error != 0 ? std::string(": ") + std::strerror(error) : "";
    switch (outcome) {
    case engine::SaveOutcome::Saved:
        return std::nullopt;
    case engine::SaveOutcome::NotWritable:
        return "not saved, the file is read-only or another user's and is left as it was" + reason;
    case engine::SaveOutcome::CannotOpen:
        return error != 0 ? std::strerror(error) : "cannot be opened for writing";
    case engine::SaveOutcome::WriteFailed:
        return "not saved, an earlier file is left as it was" + reason;
    case engine::SaveOutcome::WrittenInPart:
        break;
    }
    return "written only in part" + reason;
}

}  // namespace cli
