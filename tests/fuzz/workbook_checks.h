#pragma once

// What the workbook fuzz targets check of a first sheet read: a refusal that says why, or rows within
// the limits of a sheet and of a class list.
//
//   Every row read holds something, has its number among a sheet's rows, and is as wide as every other,
//   no wider than a sheet; the rows hold no more cells than a class list, nor more text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/zip_archive.h"

namespace fuzzing {

// Reads the first sheet of the workbook `bytes` and checks what comes of it.
void CheckFirstSheet(std::string_view bytes);

// The workbook of `members` packed, and its first sheet checked; nothing is checked when the members
// cannot be packed.
void CheckFirstSheet(const std::vector<sheets::ZipMember>& members);

// `bytes` cut at each NUL character into `count` parts, the last ones empty when there are fewer.
std::vector<std::string> Parts(std::string_view bytes, std::size_t count);

}  // namespace fuzzing
