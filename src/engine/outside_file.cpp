#include "engine/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/file_descriptor.h"

namespace engine {
namespace {

// What a file that is not a regular file is, in the words of a refusal.
std::string KindRefusal(mode_t mode)
{
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    if (S_ISSOCK(mode))
        return "is a socket, not a file";
    return "is not a regular file";
}

std::string TooLarge(std::size_t sizeLimit)
{
    return "is larger than " + SizeInWords(sizeLimit) + ", more than any such file holds";
}

}  // namespace

std::string SizeInWords(std::size_t bytes)
{
    if (bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes % (1u << 10) == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

OutsideFile ReadOutsideStream(int fd, std::size_t sizeLimit)
{
    OutsideFile file;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            file.refusal = std::strerror(errno);
            file.bytes.clear();
            return file;
        }
        if (count == 0)
            return file;
        if (file.bytes.size() + static_cast<std::size_t>(count) > sizeLimit) {
            file.refusal = TooLarge(sizeLimit);
            file.bytes.clear();
            return file;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

OutsideFile ReadOutsideFile(const std::filesystem::path& path, std::size_t sizeLimit)
{
    // Its kind is told before it is opened (a socket cannot be opened at all), and checked again on what
    // was opened, which may have been replaced in between. It is opened without waiting, so that a named
    // pipe is refused rather than waited on for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {{}, std::strerror(errno)};
    if (!S_ISREG(status.st_mode))
        return {{}, KindRefusal(status.st_mode)};
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {{}, std::strerror(errno)};
    if (::fstat(fd.get(), &status) != 0)
        return {{}, std::strerror(errno)};
    if (!S_ISREG(status.st_mode))
        return {{}, KindRefusal(status.st_mode)};
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > sizeLimit)
        return {{}, TooLarge(sizeLimit)};
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {{}, std::strerror(errno)};
    return ReadOutsideStream(fd.get(), sizeLimit);
}

}  // namespace engine
