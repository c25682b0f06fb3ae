#include "platform/web/downloads.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/web/page_functions.h"

namespace platform::web {
namespace {

// Where the files to download are written, a fresh folder for each.
const std::filesystem::path DownloadsFolder = "/downloads";

bool IsFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

std::filesystem::path Downloads::Prepare(std::string_view name)
{
    const std::filesystem::path folder = DownloadsFolder / std::to_string(++prepared_);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    loop_.AfterEvent([this, folder, name = std::string(name)] { Deliver(folder, name); });
    // What is not one file name is handed out as the folder itself, which cannot be opened as a file.
    if (!IsFileName(name))
        return folder;
    return folder / name;
}

void Downloads::Deliver(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path file = folder / name;
    std::error_code error;
    if (IsFileName(name) && std::filesystem::is_regular_file(file, error)) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.good() || in.eof())
            trasol_page_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    }
    std::filesystem::remove_all(folder, error);
}

}  // namespace platform::web
