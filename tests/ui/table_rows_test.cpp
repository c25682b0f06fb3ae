#include "ui/table_rows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace {

// A table of four slots scrolled from where it stands, worked out by hand: the first row shown never goes
// below 0 nor beyond the rows less the slots.
struct Scroll {
    const char* what;
    int rows;
    int firstBefore;
    bool reveal;  // Reveal(target), else ScrollTo(target)
    int target;
    int firstAfter;
    std::string shown;  // of the rows, as the table says it
};

class TableRowsScroll : public testing::TestWithParam<Scroll> {};

TEST_P(TableRowsScroll, ShowsTheRowsItShouldAndSaysWhich)
{
    const Scroll& scroll = GetParam();
    TableRows rows(4);
    rows.ScrollTo(scroll.firstBefore, 10);
    ASSERT_EQ(rows.First(), scroll.firstBefore);
    const bool moved = scroll.reveal ? rows.Reveal(scroll.target, scroll.rows) : rows.ScrollTo(scroll.target, scroll.rows);
    EXPECT_EQ(rows.First(), scroll.firstAfter);
    EXPECT_EQ(moved, scroll.firstAfter != scroll.firstBefore);
    EXPECT_EQ(rows.Shown("przewody", scroll.rows), scroll.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableRowsScroll,
    testing::Values(Scroll{"to a row within reach", 10, 0, false, 3, 3, "przewody 4–7 z 10"},
                    Scroll{"to the last row: as far as the slots fill", 10, 0, false, 10, 6, "przewody 7–10 z 10"},
                    Scroll{"above the first", 10, 3, false, -2, 0, "przewody 1–4 z 10"},
                    Scroll{"rows removed under a scrolled table", 5, 3, false, 3, 1, "przewody 2–5 z 5"},
                    Scroll{"fewer rows than slots", 3, 2, false, 2, 0, ""},
                    Scroll{"as many rows as slots", 4, 0, false, 1, 0, ""},
                    Scroll{"no rows", 0, 1, false, 1, 0, ""},
                    Scroll{"a row below the last shown", 10, 2, true, 6, 3, "przewody 4–7 z 10"},
                    Scroll{"a row above the first shown", 10, 5, true, 2, 2, "przewody 3–6 z 10"},
                    Scroll{"a row shown already", 10, 2, true, 5, 2, "przewody 3–6 z 10"},
                    Scroll{"the first row shown", 10, 2, true, 2, 2, "przewody 3–6 z 10"}),
    [](const testing::TestParamInfo<Scroll>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The slot a row stands in, and the row a slot shows, on a table of four slots scrolled to row 3.
TEST(TableRows, SlotsAndRowsCorrespondOnlyWhereShown)
{
    TableRows rows(4);
    rows.ScrollTo(3, 10);
    for (const auto& [row, slot] : {std::pair{2, std::optional<int>()}, std::pair{3, std::optional<int>(0)},
                                    std::pair{6, std::optional<int>(3)}, std::pair{7, std::optional<int>()}})
        EXPECT_EQ(rows.SlotOf(row), slot) << "row " << row;
    EXPECT_EQ(rows.RowIn(0), 3);
    EXPECT_EQ(rows.RowIn(3), 6);
}

}  // namespace
