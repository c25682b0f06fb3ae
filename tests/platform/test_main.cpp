// The main() of test programs that drive dialogs without widgets (on the null toolkit). Link
// trasol_test_main in place of GTest::gtest_main.

#include <gmock/gmock.h>

#include "unanswered_scripts.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    FailTestsWithUnansweredScripts();
    return RUN_ALL_TESTS();
}
