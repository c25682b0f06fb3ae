// The main() of test programs whose tests need widgets: one QApplication, on the offscreen platform
// unless QT_QPA_PLATFORM names another, for every test. Link trasol_gui_test_main in place of
// GTest::gtest_main.

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
