#pragma once

#include <cstddef>

namespace cli {

// A bar of the rows worked through so far, drawn over and over on one line of standard error, for a person
// watching a terminal; nothing at all when `shown` is false.
class ProgressBar {
public:
    ProgressBar(std::size_t total, bool shown);

    void Show(std::size_t done);
    // Blanks the bar's line and puts the cursor at its start, for a line of text of its own.
    void Clear();

private:
    std::size_t total_;
    bool shown_;
    std::size_t drawnLength_ = 0;
};

}  // namespace cli
