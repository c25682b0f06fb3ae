#pragma once

// The exposure limits of |E| and where a profile exceeds them.

#include <string>
#include <vector>

#include "line/line_computation.h"

namespace line {

// A stretch of x where |E| exceeds a limit: from where it rises above it to where it falls back, each
// end interpolated linearly between the two points around it; at the first or last calculation point
// when the profile starts or ends above the limit.
struct Stretch {
    double from = 0.0;
    double to = 0.0;
};

std::vector<Stretch> StretchesAbove(const Profile& E, const Profile& x, double limit);

// Where the profile exceeds `limit`, stretch by stretch as StretchesAbove finds them, in the words of the
// report ("od x = -12.35 do x = 12.35 [m], od x = …", or "nie przekroczona"), or of a screen reader, whose
// numbers are as short as they go ("przekroczona od x = -12.3 m do x = 12.3 m, od x = …", or "nie jest
// przekroczona").
enum class LimitWords { Report, Spoken };
std::string DescribeExceedance(const Profile& E, const Profile& x, double limit, LimitWords words);

// What a limit the regulations set protects, in the report's words: "miejsca dostępne dla ludności"
// for 10 kV/m, "tereny przeznaczone pod zabudowę mieszkaniową" for 1 kV/m, "ICNIRP 2010, ogół
// ludności" for 5 kV/m; nothing for a limit of the lecturer's own.
std::string LimitMeaning(double limit);

}  // namespace line
