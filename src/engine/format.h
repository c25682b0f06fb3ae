#pragma once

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

}  // namespace engine
