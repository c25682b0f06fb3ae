/*
 * Redraws one line by returning to its start without a line feed, remembering its length so that
 * Clear can blank it.
 */
#include "cli/progress_bar.h"

#include <cstdio>
#include <string>

namespace cli {
namespace {

constexpr std::size_t BarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::size_t total, bool shown) : total_(total), shown_(shown) {}

void ProgressBar::Show(std::size_t done)
{
    if (!shown_)
        return;
    // Integer division rounds down: 5 of 12 rows give 200 / 12 = 16 marks. A total of 0 shows a
    // full bar. `done` must not exceed the total, or the unsigned BarWidth - filled wraps round.
    const std::size_t filled = total_ == 0 ? BarWidth : done * BarWidth / total_;
    const std::string bar = std::string("[")
                                .append(filled, '#')
                                .append(BarWidth - filled, ' ')
                                .append("] ")
                                .append(std::to_string(done))
                                .append("/")
                                .append(std::to_string(total_))
                                .append(" rows");
    std::fprintf(stderr, "\r%s", bar.c_str());
    drawnLength_ = bar.size();
}

void ProgressBar::Clear()
{
    if (!shown_ || drawnLength_ == 0)
        return;
    std::fprintf(stderr, "\r%s\r", std::string(drawnLength_, ' ').c_str());
    drawnLength_ = 0;
}

}  // namespace cli
