#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

enum class SaveOutcome {
    Saved,
    CannotOpen,   // the file could not be created or truncated: nothing was written
    WriteFailed,  // opened, but writing or closing failed (a full disk, a device gone): the file is incomplete
};

// Writes `bytes` to `path` exactly as they are — no newline translation, no terminator, no byte-order
// mark — creating the file or truncating it, and reports whether every byte reached the file.
SaveOutcome SaveReportFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
