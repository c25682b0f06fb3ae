#pragma once

// What the exercise tests share: the report read as lines, the profile point at a given x, and the
// checks of the chart set-up that every exercise performs.

#include <string>
#include <string_view>
#include <vector>

#include "chart/wykres.h"
#include "engine/field.h"
#include "exercises/exercise_result.h"
#include "platform/colour.h"
#include "platform/message_box.h"

namespace exercises::test {

inline constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
inline constexpr platform::Colour Green = platform::Rgb(0, 255, 0);
inline constexpr platform::Colour Blue = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour Magenta = platform::Rgb(255, 0, 255);
inline constexpr platform::Colour Cyan = platform::Rgb(0, 255, 255);

// The report's lines in UTF-8, split at CR LF; the text after the last CR LF is the last line.
std::vector<std::string> ReportLines(const std::string& windows1250);

// The lines beginning with `prefix`, in order.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, std::string_view prefix);

// The case named `name`; fails the test (and returns the first case) when there is none.
const CaseProfile& Case(const ExerciseResult& result, std::string_view name);

// Row k (1 … 100) of the field table; empty when the report has no such row.
std::string FieldRow(const std::vector<std::string>& lines, int k);

// The potential section's lines for conductors at V.
std::vector<std::string> PotentialLines(const std::vector<engine::Phasor>& V);

// Index (k − 1) of the profile point at x for step s.
std::size_t PointAt(double x, double s);

// Index of the first point where |Ey| reaches the profile's maximum.
std::size_t PointOfMaximum(const CaseProfile& c);

struct ExpectedSeries {
    int penStyle;
    int penWidth;
    platform::Colour colour;
    const engine::FieldProfile* profile;  // whose |Ey| the series shows
};

// The set-up every exercise's chart shares, with its series and y range.
void ExpectFieldChart(const CWykres& chart, double s, double yTop, const std::vector<ExpectedSeries>& series);

// Every value a chart holds, compared field by field.
void ExpectSameChart(const CWykres& actual, const CWykres& expected);

// While it lives, any message box fails the test.
class NoMessageBox {
public:
    NoMessageBox();

private:
    platform::MessageBoxScript script_;
};

}  // namespace exercises::test
