#pragma once

// A workbook whose sheet unpacks to far more than it takes to store: the sheet's bytes are made and
// compressed piece by piece as the archive is written, never held whole.

#include <cstddef>
#include <string>

namespace inflating_workbook {

// The bytes of an .xlsx workbook whose one sheet is `size` bytes of spaces; empty when libzip cannot
// make it.
std::string XlsxOfSpaces(std::size_t size);

}  // namespace inflating_workbook
