#include "platform/application.h"

#include <clocale>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/message_box.h"
#include "platform/qt/accessible_dialog_window.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/session_end_answer.h"

namespace platform {

namespace {

// The program speaks Polish only, so Qt's own texts (its file and print dialogs, their buttons) are given
// in Polish too, whatever the system's language: from Qt's translations (qt6-translations-l10n), and in
// English where they are not installed.
void SpeakPolish(QTranslator& translator)
{
    if (translator.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
}

}  // namespace

struct Application::Session {
    Session(int& argc, char** argv) : application(argc, argv), installation(toolkit) {}

    QApplication application;
    QTranslator translator;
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
    QAccessible::installFactory(AccessibleDialogWindow);
    SpeakPolish(session_->translator);
    AnswerSessionEnd();
}

Application::~Application() = default;

}  // namespace platform
