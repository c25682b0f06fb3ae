#pragma once

// The end of the user's desktop session (logging out, shutting down) while the program runs. A window
// whose work would be lost keeps a SessionEndGuard; when the session manager announces the end, the
// toolkit asks the guards, and a guard that refuses keeps the session going where the session manager
// allows it. In the browser no session manager announces an end, and the guards are never asked.

#include <functional>

namespace platform {

// While it lives, the work it guards is asked about at the session's end: `hasWork` says whether anything
// would be lost now, without asking the user; `mayEnd` may ask the user and returns whether the session
// may end (false: the user chose to keep working).
class SessionEndGuard {
public:
    SessionEndGuard(std::function<bool()> hasWork, std::function<bool()> mayEnd);
    ~SessionEndGuard();
    SessionEndGuard(const SessionEndGuard&) = delete;
    SessionEndGuard& operator=(const SessionEndGuard&) = delete;

    bool HasWork() const { return hasWork_(); }
    bool MayEnd() const { return mayEnd_(); }

private:
    std::function<bool()> hasWork_;
    std::function<bool()> mayEnd_;
};

// Whether any guard has work that the session's end would lose.
bool SessionEndLosesWork();

// Asks the guards with work, the newest first (the window on top), until one refuses: whether the session
// may end.
bool MaySessionEnd();

}  // namespace platform
