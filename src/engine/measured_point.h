#pragma once

// A point where the field of a line was measured with a field meter: across the line at x, at a height of
// its own or at the line's, |E| and |B| as the meter showed them (either may be missing: a meter of one
// kind, or a point where only one was read).

#include <optional>

namespace engine {

struct MeasuredPoint {
    int line = 0;                  // of the file the point was read from, counted from 1
    double x = 0.0;                // m, from the line axis
    std::optional<double> height;  // m above the ground; none: at the line's own calculation height
    std::optional<double> E;       // kV/m, rms
    std::optional<double> B;       // µT, rms
};

}  // namespace engine
