#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

enum class SaveOutcome {
    Saved,
    CannotOpen,     // the file could not be created or put in place: nothing was written, a file is as it was
    WriteFailed,    // writing failed (a full disk, a file too large, a device gone): a file is as it was
    WrittenInPart,  // a device or pipe named as the target took only part of the bytes
};

// Writes `bytes` to `path` exactly as they are — no newline translation, no terminator, no byte-order
// mark — and reports whether every byte arrived. A file is never left half-written: the bytes go to a
// new file in the same folder, which takes the place of the file at `path` (keeping its permissions)
// only once it is complete and on the disk; on any failure the new file is removed and `path` is as it
// was. The new file is hidden and named after the file saved; one that a save ended by force left
// behind is removed by the next save of the same file. A path naming a symbolic link replaces the file
// the link leads to, and creates it where the link leads nowhere yet. A device or pipe (/dev/null, a
// FIFO) cannot be replaced and is written directly; so is a file the user may write in a folder where
// the user may make no new file, which a failure while writing then leaves changed. errno tells why a
// save failed.
SaveOutcome SaveReportFile(const std::filesystem::path& path, std::string_view bytes);

// The file a save of `path` writes: where a chain of symbolic links starting at `path` ends, whether or not
// a file is there yet (a link that leads nowhere names the file a save creates); `path` itself when it is
// no link.
std::filesystem::path SaveTarget(const std::filesystem::path& path);

}  // namespace engine
