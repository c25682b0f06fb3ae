#include "ui/examples_folder.h"

#include <system_error>

// The program's own file is the kernel's word, so nothing from the environment or the command line can
// point elsewhere.
std::filesystem::path ExamplesFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = (program.parent_path() / TRASOL_EXAMPLES_FROM_PROGRAM).lexically_normal();
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}
