#include "platform/application.h"

#include <clocale>

#include <QAccessible>
#include <QApplication>
#include <QIcon>

#include "platform/message_box.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/qt_toolkit.h"

namespace platform {

struct Application::Session {
    Session(int& argc, char** argv) : application(argc, argv), installation(toolkit) {}

    QApplication application;
    QtToolkit toolkit;
    ToolkitInstallation installation;
};

Application::Application(int& argc, char** argv, int icon) : session_(std::make_unique<Session>(argc, argv))
{
    // Qt has put the user's locale in force; reports and fields must keep a full stop as decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(icon)));
    QAccessible::installFactory(AccessibleFrame);
}

Application::~Application() = default;

}  // namespace platform
