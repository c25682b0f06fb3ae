/*
 * Tracks the first row shown; ScrollTo() alone changes it. The row count is not kept, so each call
 * passes the current one.
 */
#include "ui/table_rows.h"

#include <algorithm>

#include "engine/format.h"

bool TableRows::ScrollTo(int first, int rows)
{
    // With 6 slots and 8 rows, 5 becomes 2; with 3 rows the limit is -3, which max lifts to 0.
    const int scrolled = std::max(0, std::min(first, rows - slots_));
    const bool moved = scrolled != first_;
    first_ = scrolled;
    return moved;
}

bool TableRows::Reveal(int row, int rows)
{
    if (row < first_)
        return ScrollTo(row, rows);
    if (row >= first_ + slots_)
        return ScrollTo(row - slots_ + 1, rows);
    return false;
}

std::optional<int> TableRows::SlotOf(int row) const
{
    const int slot = row - first_;
    if (slot < 0 || slot >= slots_)
        return std::nullopt;
    return slot;
}

std::string TableRows::Shown(std::string_view noun, int rows) const
{
    if (rows <= slots_)
        return {};
    return std::string(noun).append(engine::Format(" %i–%i z %i", first_ + 1, first_ + slots_, rows));
}
