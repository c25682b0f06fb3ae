#include "platform/session_end.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The guards alive, oldest first. One program, one session: the list is the program's, as the toolkit
// installed is.
std::vector<const SessionEndGuard*>& Guards()
{
    static std::vector<const SessionEndGuard*> guards;
    return guards;
}

}  // namespace

SessionEndGuard::SessionEndGuard(std::function<bool()> hasWork, std::function<bool()> mayEnd)
    : hasWork_(std::move(hasWork)), mayEnd_(std::move(mayEnd))
{
    Guards().push_back(this);
}

SessionEndGuard::~SessionEndGuard()
{
    std::erase(Guards(), this);
}

bool SessionEndLosesWork()
{
    const std::vector<const SessionEndGuard*>& guards = Guards();
    return std::any_of(guards.begin(), guards.end(), [](const SessionEndGuard* guard) { return guard->HasWork(); });
}

bool MaySessionEnd()
{
    // A copy: a guard's question may open a window that keeps a guard of its own, or close one.
    const std::vector<const SessionEndGuard*> guards = Guards();
    for (auto guard = guards.rbegin(); guard != guards.rend(); ++guard) {
        const std::vector<const SessionEndGuard*>& alive = Guards();
        if (std::find(alive.begin(), alive.end(), *guard) == alive.end())
            continue;
        if ((*guard)->HasWork() && !(*guard)->MayEnd())
            return false;
    }
    return true;
}

}  // namespace platform
