/*
 * Converts between column letters, a base 26 numbering without a zero digit, and indices counted
 * from 0, and parses whole numbers strictly.
 */
#include "sheets/cell_reference.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "sheets/sheet_limits.h"

namespace sheets {
namespace {

// The letters of column `index`, counted from 0.
std::string ColumnLetters(std::size_t index)
{
    std::string letters;
    // Each step takes one off first: for index 27, n = 28 gives B, then n = 1 gives A, making AB.
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

}  // namespace

std::optional<std::size_t> ColumnOfReference(std::string_view reference)
{
    // Counted from 1 while the letters are read; past the sheet's columns it stays one beyond them.
    std::size_t column = 0;
    std::size_t letters = 0;
    // AB counts as 1, then 1 * 26 + 2 = 28, returned as 27. Capping at each letter keeps a long
    // run from overflowing.
    for (; letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z'; ++letters)
        column = std::min(column * 26 + static_cast<std::size_t>(reference[letters] - 'A' + 1), SheetColumnLimit + 1);
    if (letters == 0)
        return std::nullopt;
    return column - 1;
}

std::string CellName(std::size_t column, std::size_t row)
{
    return ColumnLetters(column) + std::to_string(row);
}

std::optional<std::size_t> WholeNumber(std::string_view text)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // On overflow from_chars still stops after the last digit, so trailing text is refused first.
    // Empty text would pass the end test.
    if (text.empty() || end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<std::size_t>::max();
    return number;
}

}  // namespace sheets
