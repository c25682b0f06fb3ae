// The main() of test programs whose tests need widgets: the program's own start-up of the desktop
// toolkit, on the offscreen platform unless QT_QPA_PLATFORM names another, for every test. Link
// trasol_gui_test_main in place of GTest::gtest_main. The windows' icon is a picture of the tests' own, so
// that a test of the platform needs none of the program's; a dialog that sets the program's icon still
// shows it.

#include <QByteArray>
#include <QtGlobal>

#include <gmock/gmock.h>

#include "platform/application.h"
#include "unanswered_scripts.h"

namespace {

constexpr int TestIcon = 9000;  // pictures/9000.svg

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    FailTestsWithUnansweredScripts();
    const platform::Application application(argc, argv, TestIcon);
    return RUN_ALL_TESTS();
}
