#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/session_end.h"

namespace platform {
namespace {

// What one guard does when asked: whether it has work, and what its user answers.
struct Guarded {
    bool hasWork;
    bool mayEnd;
};

struct Case {
    const char* what;
    std::vector<Guarded> guards;  // oldest first
    bool losesWork;
    bool mayEnd;
    std::string asked;  // the guards asked for an answer, by their place among `guards`, in the order asked
};

// The newest guard is asked first (the window on top), a guard without work is passed over unasked, and
// the first refusal ends the asking.
const Case Cases[] = {
    {"no guard", {}, false, true, ""},
    {"a guard without work", {{false, false}}, false, true, ""},
    {"a guard whose user lets the session end", {{true, true}}, true, true, "0"},
    {"a guard whose user keeps working", {{true, false}}, true, false, "0"},
    {"the newest asked first, the oldest after", {{true, true}, {true, true}}, true, true, "10"},
    {"a refusal of the newest spares the oldest the question", {{true, true}, {true, false}}, true, false, "1"},
    {"the oldest refuses after the newest agreed", {{true, false}, {true, true}}, true, false, "10"},
    {"one without work among them", {{true, true}, {false, false}, {true, true}}, true, true, "20"},
};

TEST(SessionEnd, AsksTheGuardsWithWorkNewestFirstUntilOneRefuses)
{
    for (const Case& c : Cases) {
        std::string asked;
        std::vector<std::optional<SessionEndGuard>> guards(c.guards.size());
        for (std::size_t k = 0; k < c.guards.size(); ++k)
            guards[k].emplace([&c, k] { return c.guards[k].hasWork; },
                              [&c, &asked, k] {
                                  asked += std::to_string(k);
                                  return c.guards[k].mayEnd;
                              });
        EXPECT_EQ(SessionEndLosesWork(), c.losesWork) << c.what;
        EXPECT_EQ(asked, "") << c.what << ": whether work would be lost is found without a question";
        EXPECT_EQ(MaySessionEnd(), c.mayEnd) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}

// A guard gone is asked no more, and one that goes while another asks its user (its window closed by the
// question) is passed over.
TEST(SessionEnd, AGuardGoneIsNotAsked)
{
    std::string asked;
    std::optional<SessionEndGuard> older;
    older.emplace([] { return true; }, [&] {
        asked += "older ";
        return true;
    });
    {
        const SessionEndGuard gone([] { return true; }, [&] { return false; });
    }
    const SessionEndGuard newer([] { return true; }, [&] {
        asked += "newer ";
        older.reset();
        return true;
    });
    EXPECT_TRUE(MaySessionEnd());
    EXPECT_EQ(asked, "newer ");
    EXPECT_TRUE(SessionEndLosesWork());
}

}  // namespace
}  // namespace platform
