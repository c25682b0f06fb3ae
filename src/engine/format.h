#pragma once

#include <cstddef>
#include <string>

namespace engine {

// printf into a string of any length ("%f" of 1e300 is over 300 characters). Numbers, infinities and
// not-a-number values are written as the C library writes them.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same, appended to `text`: a long report is built line by line without a string per line.
void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One double through a format chosen at run time, such as a chart axis's "%1.0f". The format must hold
// exactly one floating-point conversion.
std::string FormatNumber(const std::string& format, double value);

// Room for the longest fixed-point text of a double: 309 digits before the point, its sign, the point and up
// to 40 decimals.
inline constexpr std::size_t FixedTextRoom = 352;

// The text "%.<precision>f" gives `value`, precision 0 … 40, written at `out`, which must have room for
// FixedTextRoom characters (no terminating zero); returns past it. For a line put together in a buffer
// of its own and appended at once.
char* WriteFixed(char* out, double value, int precision);

}  // namespace engine
