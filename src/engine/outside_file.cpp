#include "engine/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/file_descriptor.h"

namespace engine {
namespace {

OutsideFile Refused(std::string refusal, std::string refusalPolish)
{
    return {{}, std::move(refusal), std::move(refusalPolish)};
}

// What a file that is not a regular file is, in the words of a refusal.
OutsideFile KindRefusal(mode_t mode)
{
    if (S_ISDIR(mode))
        return Refused("is a folder, not a file", "jest katalogiem, nie plikiem");
    if (S_ISFIFO(mode))
        return Refused("is a named pipe, not a file", "jest potokiem nazwanym, nie plikiem");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Refused("is a device, not a file", "jest urządzeniem, nie plikiem");
    if (S_ISSOCK(mode))
        return Refused("is a socket, not a file", "jest gniazdem, nie plikiem");
    return Refused("is not a regular file", "nie jest zwykłym plikiem");
}

OutsideFile TooLarge(std::size_t sizeLimit)
{
    const std::string size = SizeInWords(sizeLimit);
    return Refused(std::string("is larger than ").append(size).append(", more than any such file holds"),
                   std::string("jest większy niż ").append(size).append(", więcej niż mieści jakikolwiek taki plik"));
}

// Why the system refused the file, in its words and, for what a user meets, in Polish.
OutsideFile SystemRefusal(int error)
{
    const char* polish = error == ENOENT         ? "nie ma takiego pliku"
                         : error == EACCES       ? "brak uprawnień do odczytu"
                         : error == ENOTDIR      ? "część ścieżki nie jest katalogiem"
                         : error == ENAMETOOLONG ? "nazwa jest za długa"
                         : error == ELOOP        ? "za dużo dowiązań symbolicznych"
                         : error == EIO          ? "błąd wejścia/wyjścia"
                                                 : nullptr;
    const std::string english = std::strerror(error);
    return Refused(english, polish ? polish : english);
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
        if (count < 0)
            return SystemRefusal(errno);
        if (count == 0)
            return file;
        if (file.bytes.size() + static_cast<std::size_t>(count) > sizeLimit)
            return TooLarge(sizeLimit);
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
        return SystemRefusal(errno);
    if (!S_ISREG(status.st_mode))
        return KindRefusal(status.st_mode);
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return SystemRefusal(errno);
    if (::fstat(fd.get(), &status) != 0)
        return SystemRefusal(errno);
    if (!S_ISREG(status.st_mode))
        return KindRefusal(status.st_mode);
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > sizeLimit)
        return TooLarge(sizeLimit);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return SystemRefusal(errno);
    return ReadOutsideStream(fd.get(), sizeLimit);
}

}  // namespace engine
