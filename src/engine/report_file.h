#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

enum class SaveOutcome {
    Saved,
    NotWritable,    // the file is one the user may not write (read-only, or another user's): it is as it was
    CannotOpen,     // the file could not be created or put in place: nothing was written, a file is as it was
    WriteFailed,    // writing failed (a full disk, a file too large, a device gone): a file is as it was
    WrittenInPart,  // a device or pipe, or a file that could only be rewritten where it lies, took only part
                    // of the bytes: what it held before is lost
};

// Writes `bytes` to `path` exactly as they are — no newline translation, no terminator, no byte-order
// mark — and reports whether every byte arrived. A file is never left half-written: the bytes go to a
// new file in the same folder, which takes the place of the file at `path` only once it is complete and
// on the disk; on any failure the new file is removed and `path` is as it was. The new file is hidden
// and named after the file saved; one that a save ended by force left behind is removed by the next save
// of the same file. A path naming a symbolic link replaces the file the link leads to, and creates it
// where the link leads nowhere yet. errno tells why a save failed.
//
// An existing file is saved as an editor saves it. One the user may not write is refused before anything
// is made: a file without write permission for the user, and for root (whom permissions do not stop) a
// file that nobody may write, such as a file of mode 0444. The file that replaces it keeps its mode, and
// its owner and group; where those cannot be kept (another user's file in a folder anyone may write, for
// a user who is not root) the save is refused. A device or pipe (/dev/null, a FIFO) cannot be replaced and
// is written directly. So is a file the user may write in a folder where the user may make no new file:
// it changes only once room for the whole report is reserved on the disk, so that a full disk or a size
// limit leaves it as it was.
SaveOutcome SaveReportFile(const std::filesystem::path& path, std::string_view bytes);

// The file a save of `path` writes: where a chain of symbolic links starting at `path` ends, whether or not
// a file is there yet (a link that leads nowhere names the file a save creates); `path` itself when it is
// no link.
std::filesystem::path SaveTarget(const std::filesystem::path& path);

}  // namespace engine
