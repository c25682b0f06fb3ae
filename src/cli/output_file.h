#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Writes `bytes` to `path` exactly as they are, creating or replacing the file (engine::SaveReportFile).
// On failure, why, in the words of the C library ("No such file or directory").
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace cli
