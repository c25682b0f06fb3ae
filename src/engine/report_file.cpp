#include "engine/report_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Write(std::FILE* file, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

// A device or pipe: written as it is, nothing to replace.
SaveOutcome WriteInPlace(const fs::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return SaveOutcome::CannotOpen;
    const bool written = Write(file, bytes);
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written)
        errno = error;
    return written && closed ? SaveOutcome::Saved : SaveOutcome::WrittenInPart;
}

// A file of our own in `folder`, under a name nobody else uses (the process id and a count, the file
// made only if no file of that name exists), readable and writable as any new file of the user's.
std::FILE* CreateTemporary(const fs::path& folder, fs::path& name)
{
    static std::atomic<unsigned> count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder / (".trasol-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        if (std::FILE* file = std::fopen(name.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Removes the temporary file after `outcome`, keeping the errno of the failure.
SaveOutcome Abandon(const fs::path& temporary, SaveOutcome outcome)
{
    const int error = errno;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    errno = error;
    return outcome;
}

// Writes a new file beside `target`, flushes it to the disk, then renames it over `target`.
SaveOutcome Replace(const fs::path& target, std::string_view bytes)
{
    std::error_code error;
    const fs::file_status earlier = fs::status(target, error);
    fs::path temporary;
    std::FILE* file = CreateTemporary(target.parent_path(), temporary);
    if (!file)
        return SaveOutcome::CannotOpen;
    if (fs::is_regular_file(earlier)) {
        fs::permissions(temporary, earlier.permissions(), error);
        if (error) {
            std::fclose(file);
            errno = error.value();
            return Abandon(temporary, SaveOutcome::CannotOpen);
        }
    }
    const bool written = Write(file, bytes) && ::fsync(::fileno(file)) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (!written)
            errno = writeError;
        return Abandon(temporary, SaveOutcome::WriteFailed);
    }
    fs::rename(temporary, target, error);
    if (error) {
        errno = error.value();
        return Abandon(temporary, SaveOutcome::CannotOpen);
    }
    return SaveOutcome::Saved;
}

}  // namespace

SaveOutcome SaveReportFile(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(path, error)) {
        if (fs::path resolved = fs::canonical(path, error); !error)
            target = std::move(resolved);
    }
    const fs::file_status status = fs::status(target, error);
    if (fs::is_directory(status)) {
        errno = EISDIR;
        return SaveOutcome::CannotOpen;
    }
    if (fs::exists(status) && !fs::is_regular_file(status))
        return WriteInPlace(target, bytes);
    return Replace(target, bytes);
}

}  // namespace engine
