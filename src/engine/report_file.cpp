#include "engine/report_file.h"

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <signal.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Write(std::FILE* file, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

// Opens `path` for writing, truncating it, and writes `bytes` into it; `shortfall` is the outcome when
// not every byte arrived.
SaveOutcome WriteInPlace(const fs::path& path, std::string_view bytes, SaveOutcome shortfall)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return SaveOutcome::CannotOpen;
    const bool written = Write(file, bytes);
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written)
        errno = error;
    return written && closed ? SaveOutcome::Saved : shortfall;
}

// A device or pipe: written as it is, nothing to replace.
SaveOutcome WriteDevice(const fs::path& path, std::string_view bytes)
{
    return WriteInPlace(path, bytes, SaveOutcome::WrittenInPart);
}

// A file that cannot be replaced, only rewritten.
SaveOutcome OverwriteInPlace(const fs::path& path, std::string_view bytes)
{
    return WriteInPlace(path, bytes, SaveOutcome::WriteFailed);
}

fs::path FolderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The temporary files of saves of `target` are named after it and the saving process:
// ".<name>.trasol-<process id>-<count>", hidden, and never taken for a report of that name.
std::string TemporaryPrefix(const fs::path& target)
{
    // Appended, not "." + name: g++ 12 at -O3 takes that for an overlapping copy.
    std::string prefix = ".";
    prefix.append(target.filename().string()).append(".trasol-");
    return prefix;
}

// A file of our own beside `target`, under a name nobody else uses (the file made only if no file of that
// name exists), readable and writable as any new file of the user's.
std::FILE* CreateTemporary(const fs::path& target, fs::path& name)
{
    static std::atomic<unsigned> count = 0;
    const std::string prefix = TemporaryPrefix(target) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = FolderOf(target) / (prefix + std::to_string(++count));
        if (std::FILE* file = std::fopen(name.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Removes the temporary files that saves of `target` left behind when their process ended before
// finishing (killed, or the machine stopped): those whose process no longer runs. A save in progress in
// another process keeps its own.
void RemoveLeftovers(const fs::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const char* const digits = name.c_str() + prefix.size();
        const char* const end = name.c_str() + name.size();
        pid_t saver = 0;
        const auto [afterDigits, failure] = std::from_chars(digits, end, saver);
        if (failure != std::errc() || afterDigits == end || *afterDigits != '-' || saver <= 0)
            continue;
        if (::kill(saver, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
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

// Writes a new file beside `target`, flushes it to the disk, then renames it over `target`. Where no new
// file may be made beside it (a folder the user may not write) but `target` is a file the user may write,
// it is written in place, as a device is: a failure while writing then leaves it changed.
SaveOutcome Replace(const fs::path& target, std::string_view bytes)
{
    std::error_code error;
    const fs::file_status earlier = fs::status(target, error);
    RemoveLeftovers(target);
    fs::path temporary;
    std::FILE* file = CreateTemporary(target, temporary);
    if (!file) {
        const bool folderRefused = errno == EACCES || errno == EPERM;
        if (folderRefused && fs::is_regular_file(earlier) && ::access(target.c_str(), W_OK) == 0)
            return OverwriteInPlace(target, bytes);
        return SaveOutcome::CannotOpen;
    }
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
    const fs::path target = SaveTarget(path);
    const fs::file_status status = fs::status(target, error);
    if (fs::is_directory(status)) {
        errno = EISDIR;
        return SaveOutcome::CannotOpen;
    }
    if (fs::exists(status) && !fs::is_regular_file(status))
        return WriteDevice(target, bytes);
    return Replace(target, bytes);
}

fs::path SaveTarget(const fs::path& path)
{
    constexpr int MaxLinks = 40;  // as the kernel follows at most
    fs::path end = path;
    std::error_code error;
    for (int links = 0; links < MaxLinks && fs::is_symlink(end, error); ++links) {
        const fs::path next = fs::read_symlink(end, error);
        if (error)
            break;
        end = next.is_absolute() ? next : end.parent_path() / next;
    }
    return end;
}

}  // namespace engine
