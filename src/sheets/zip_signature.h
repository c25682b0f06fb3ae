#pragma once

// What tells a workbook from a CSV file before anything unpacks it: the bytes a zip archive begins with.

#include <string_view>

namespace sheets {

// Whether `bytes` begin as a zip archive does (its first local file header).
bool IsZipArchive(std::string_view bytes);

}  // namespace sheets
