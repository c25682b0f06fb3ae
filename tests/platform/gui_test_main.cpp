// The main() of test programs whose tests need widgets: the program's own start-up of the desktop
// toolkit, on the offscreen platform unless QT_QPA_PLATFORM names another, for every test. Link
// trasol_gui_test_main in place of GTest::gtest_main.

#include <QByteArray>
#include <QtGlobal>

#include <gmock/gmock.h>

#include "platform/application.h"
#include "unanswered_scripts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    FailTestsWithUnansweredScripts();
    const platform::Application application(argc, argv, 128);
    return RUN_ALL_TESTS();
}
