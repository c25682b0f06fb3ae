#pragma once

// Which rows of a table a fixed number of slots show: the rows from the first one shown on, as many as the
// slots hold. A table with more rows than slots scrolls through them, never so far that a slot stays empty
// while rows lie beyond it; one with fewer shows them all from the first.

#include <optional>
#include <string>
#include <string_view>

class TableRows {
public:
    explicit TableRows(int slots) : slots_(slots) {}

    int Slots() const { return slots_; }
    int First() const { return first_; }

    // Shows the rows from `first` on, as far as `rows` (the table's rows) fill the slots. Returns whether
    // the rows shown moved.
    bool ScrollTo(int first, int rows);
    // Scrolls as little as brings `row` into view; nothing when it is shown already.
    bool Reveal(int row, int rows);

    // The row that slot `slot` shows, whether or not the table has it; and the slot that shows `row`, if
    // one does.
    int RowIn(int slot) const { return first_ + slot; }
    std::optional<int> SlotOf(int row) const;

    // Which of the table's `rows` are shown, counted from 1 ("tory 3–8 z 8" for `noun` "tory"), when not
    // all of them fit; empty when they do.
    std::string Shown(std::string_view noun, int rows) const;

private:
    int slots_;
    int first_ = 0;
};
