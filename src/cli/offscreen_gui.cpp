#include "cli/offscreen_gui.h"

#include <clocale>
#include <cstdio>

#include <QGuiApplication>

namespace cli {
namespace {

// Qt's remarks on its surroundings (no runtime folder, a font substituted) are no business of the
// user of a command; its errors are, and go to standard error like the command's own.
void ErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "trasol-cli: %s\n", qPrintable(message));
}

}  // namespace

OffscreenGui::OffscreenGui() : previousHandler_(qInstallMessageHandler(ErrorsOnly))
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    std::setlocale(LC_NUMERIC, "C");
}

OffscreenGui::~OffscreenGui()
{
    application_.reset();
    qInstallMessageHandler(previousHandler_);
}

}  // namespace cli
