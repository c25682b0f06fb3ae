#pragma once

#include <optional>
#include <string>

// The text of one axis number: `value` through the axis description's printf format. The format may hold
// at most one conversion, and that one for a double (f, F, e, E, g, G, a, A, with flags, a width and a
// precision of up to three digits each); "%%" stands for a percent sign. Any other format would make the
// C library read an argument that was never passed, so it gives no text at all.
std::optional<std::string> FormatTick(const std::string& format, double value);
