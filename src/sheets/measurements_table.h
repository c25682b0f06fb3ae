#pragma once

// A file of points measured under a line with a field meter, as a spreadsheet saves it as CSV (comma,
// semicolon or tab; a decimal comma wherever it cannot be the separator; UTF-8 or Windows-1250). Its
// header names the columns, in any order, in any letters and with blanks around them, each name with its
// unit in brackets or without: `x` (m, across the line from its axis; required), `E` (|E| in kV/m) and
// `B` (|B| in µT, also written uT), at least one of the two, and `y` or `height` (m above the ground;
// optional). Then a row per point: x always, E and B where they were measured (a cell left empty was not),
// the height where it is not the line's own.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/measured_point.h"

namespace sheets {

// A lab class measures some tens of points; a logger's run along a line some hundreds.
inline constexpr std::size_t MeasuredPointLimit = 2000;

// Why a file of measured points is refused: every reason, one line each ("NAME: line 4: E: not a number"),
// in English and the same in Polish ("NAME: wiersz 4: E: nie jest liczbą"), in the order of the file.
struct MeasurementsRefusal {
    std::vector<std::string> english;
    std::vector<std::string> polish;
};

using MeasurementsResult = std::variant<std::vector<engine::MeasuredPoint>, MeasurementsRefusal>;

// How the reasons name the file in each language: the caller's to choose (a path on a terminal, the file's
// own name in the editor) and to make printable.
struct MeasurementsFileNames {
    std::string english;
    std::string polish;
};

// The points of `bytes`, or why they are refused.
MeasurementsResult ParseMeasurements(std::string_view bytes, const MeasurementsFileNames& names);

// The points of the file at `path`, a regular file read up to engine::MeasurementsSizeLimit.
MeasurementsResult ReadMeasurementsFile(const std::filesystem::path& path, const MeasurementsFileNames& names);

}  // namespace sheets
