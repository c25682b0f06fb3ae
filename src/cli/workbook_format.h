#pragma once

#include <optional>
#include <string_view>

#include "sheets/workbook_writer.h"

namespace cli {

// The format a file name's extension names (.xlsx, .ods, in any letters); nothing for another.
std::optional<sheets::WorkbookFormat> WorkbookFormatOf(std::string_view path);

}  // namespace cli
