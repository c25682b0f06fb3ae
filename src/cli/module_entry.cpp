#include "cli/module_entry.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace cli {

// Nothing from the environment can point elsewhere than the program's own folder. A module is never
// closed: Qt does not expect to be unloaded.
std::variant<void*, std::string> ModuleEntry(const char* path, const char* symbol, const char* kind)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "the program's own file is unknown: " + error.message();
    const std::filesystem::path module = (program.parent_path() / path).lexically_normal();
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle ? dlsym(handle, symbol) : nullptr;
    if (!entry) {
        const char* why = dlerror();
        return why ? std::string(why) : module.string() + ": not a " + kind;
    }
    return entry;
}

}  // namespace cli
