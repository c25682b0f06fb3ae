#include "engine/report_file.h"

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Write(std::FILE* file, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

// A device or pipe: written as it is, nothing to replace; `WrittenInPart` when not every byte arrived.
SaveOutcome WriteDevice(const fs::path& path, std::string_view bytes)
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

// Writes all of `bytes` at the start of the file `fd`.
bool WriteAll(int fd, std::string_view bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Whether the file `fd` has the length `length` again, after reserving room may have lengthened it before
// failing (the room reserved is zeros beyond what the file held).
bool LengthRestored(int fd, off_t length)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    return now.st_size == length || ::ftruncate(fd, length) == 0;
}

// A file that cannot be replaced, only rewritten where it lies. Room for the whole report is reserved on
// the disk first, so that a full disk or a limit on the size of files fails before anything is changed;
// only a failure of the disk itself after that leaves the file holding part of the report.
SaveOutcome RewriteInPlace(const fs::path& path, std::string_view bytes)
{
    const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    struct stat earlier {};
    if (fd.get() < 0 || ::fstat(fd.get(), &earlier) != 0)
        return SaveOutcome::CannotOpen;
    if (!bytes.empty()) {
        const int reserved = ::posix_fallocate(fd.get(), 0, static_cast<off_t>(bytes.size()));
        if (reserved != 0) {
            const bool asItWas = LengthRestored(fd.get(), earlier.st_size);
            errno = reserved;
            return asItWas ? SaveOutcome::WriteFailed : SaveOutcome::WrittenInPart;
        }
    }
    const bool written = WriteAll(fd.get(), bytes) && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 &&
                         ::fsync(fd.get()) == 0;
    return written ? SaveOutcome::Saved : SaveOutcome::WrittenInPart;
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

// Whether the user may write the existing file `target`: its permissions let the user write it, and some
// user may write it at all. Root, whom permissions do not stop, is thus refused a file that nobody may
// write (mode 0444), as an editor refuses it.
bool MayWrite(const fs::path& target, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Gives the new file `fd` the owner, group and mode of the file it replaces; the owner and group first,
// as a change of owner clears the set-user-ID and set-group-ID bits. A user who is not root can keep
// neither another user's ownership nor a group the user is not in.
bool KeepsOwnerAndMode(int fd, const struct stat& earlier)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    const bool sameOwner = made.st_uid == earlier.st_uid && made.st_gid == earlier.st_gid;
    if (!sameOwner && ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
        return false;
    return ::fchmod(fd, earlier.st_mode & 07777) == 0;
}

// Writes a new file beside `target`, flushes it to the disk, then renames it over `target`; `earlier` is
// the file there, or nothing. A file the user may not write is refused before anything is made. Where no
// new file may be made beside it (a folder the user may not write), an existing file is rewritten where it
// lies.
SaveOutcome Replace(const fs::path& target, std::string_view bytes, const struct stat* earlier)
{
    if (earlier && !MayWrite(target, *earlier))
        return SaveOutcome::NotWritable;
    RemoveLeftovers(target);
    fs::path temporary;
    std::FILE* file = CreateTemporary(target, temporary);
    if (!file) {
        const bool folderRefused = errno == EACCES || errno == EPERM;
        return folderRefused && earlier ? RewriteInPlace(target, bytes) : SaveOutcome::CannotOpen;
    }
    if (earlier && !KeepsOwnerAndMode(::fileno(file), *earlier)) {
        const int error = errno;
        std::fclose(file);
        errno = error;
        return Abandon(temporary, SaveOutcome::CannotOpen);
    }
    const bool written = Write(file, bytes) && ::fsync(::fileno(file)) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (!written)
            errno = writeError;
        return Abandon(temporary, SaveOutcome::WriteFailed);
    }
    std::error_code error;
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
    const fs::path target = SaveTarget(path);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0)
        return errno == ENOENT ? Replace(target, bytes, nullptr) : SaveOutcome::CannotOpen;
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return SaveOutcome::CannotOpen;
    }
    if (!S_ISREG(status.st_mode))
        return WriteDevice(target, bytes);
    return Replace(target, bytes, &status);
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
