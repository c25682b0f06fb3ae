#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The largest files read from outside. No real file of its kind comes near its cap; each cap bounds the
// memory that a file made to exhaust it can take, and is named in the refusal.
inline constexpr std::size_t LineFileSizeLimit = 16u << 20;     // a line file: 16 MiB
inline constexpr std::size_t TextTableSizeLimit = 16u << 20;    // a class list or batch table as CSV: 16 MiB
inline constexpr std::size_t WorkbookSizeLimit = 64u << 20;     // a workbook (.xlsx, .ods) as stored: 64 MiB
inline constexpr std::size_t MeasurementsSizeLimit = 1u << 20;  // measured points as CSV: 1 MiB

// The bytes of a file from outside, or why they were not read.
struct OutsideFile {
    std::string bytes;
    std::string refusal;  // empty once read; otherwise why not ("is a folder, not a file", "No such file …")
    std::string refusalPolish;  // the same in Polish, as the editor says it ("jest katalogiem, nie plikiem")

    bool Read() const { return refusal.empty(); }
};

// Reads the whole of the regular file at `path`, of at most `sizeLimit` bytes. Anything else is refused
// without being read: a folder, a named pipe (which would wait for a writer for ever), a device (/dev/zero
// never ends), a socket, and a file larger than the cap (also one that grows past it while read).
OutsideFile ReadOutsideFile(const std::filesystem::path& path, std::size_t sizeLimit);

// Reads what the open descriptor `fd` (standard input, say) holds, of at most `sizeLimit` bytes; it is
// neither checked for its kind nor closed.
OutsideFile ReadOutsideStream(int fd, std::size_t sizeLimit);

// The cap in words, as a refusal names it ("16 MiB").
std::string SizeInWords(std::size_t bytes);

}  // namespace engine
