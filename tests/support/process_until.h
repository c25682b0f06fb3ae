#pragma once

// For tests that drive the program through the window system: the program takes what the X server sends
// and what its own timers start until a condition holds, for at most ten seconds (a busy machine's X
// server may take its time).

#include <chrono>
#include <functional>

#include <QApplication>

namespace testing_support {

inline bool ProcessUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace testing_support
