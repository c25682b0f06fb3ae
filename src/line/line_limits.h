#pragma once

// The exposure limits of |E| and of B, and where a profile exceeds them.

#include <string>
#include <vector>

#include "line/line_computation.h"

namespace line {

// A stretch of x where |E| (or B) exceeds a limit: from where it rises above it to where it falls back, each
// end interpolated linearly between the two points around it; at the first or last calculation point
// when the profile starts or ends above the limit, where the field is not known to fall below it.
struct Stretch {
    double from = 0.0;
    double to = 0.0;
    bool fromRangeStart = false;  // the profile starts above the limit
    bool toRangeEnd = false;      // the profile ends above the limit

    bool operator==(const Stretch&) const = default;
};

// The x where the straight line from (x0, value0) to (x1, value1) meets `level`.
double LevelCrossing(double x0, double value0, double x1, double value1, double level);

std::vector<Stretch> StretchesAbove(const Profile& E, const Profile& x, double limit);

// What a profile says of a limit, in the report's words ("nie przekroczona", "od x = -12.30 do x = 12.30
// [m]", stretch after stretch) or as the end of a sentence that names the limit ("nie jest przekroczona.",
// "przekroczona od x = -12.3 m do x = 12.3 m."). An end at the first or last calculation point says so:
// "od x = -49.00 (początek zakresu) do x = 50.00 [m] (koniec zakresu)", "przekroczona od x = -49 m
// (początek zakresu) do x = 50 m (koniec zakresu).". A profile holding a value that is not finite (a line the
// engine could not compute in finite numbers) says neither that a limit is exceeded nor that it is not,
// only that its values are not finite.
enum class LimitWords { Report, Sentence };
std::string LimitVerdict(const Profile& E, const Profile& x, double limit, LimitWords words);

// What a limit the regulations set protects, in the report's words: "miejsca dostępne dla ludności"
// for 10 kV/m, "tereny przeznaczone pod zabudowę mieszkaniową" for 1 kV/m, "ICNIRP 2010, ogół
// ludności" for 5 kV/m; nothing for a limit of the lecturer's own.
std::string LimitMeaning(double limit);

// The same for a limit of B in µT: "miejsca dostępne dla ludności" for 75.4 µT (Poland's 60 A/m),
// "zalecenie Rady 1999/519/WE, ogół ludności" for 100 µT, "ICNIRP 2010, ogół ludności" for 200 µT.
std::string MagneticLimitMeaning(double limit);

}  // namespace line
