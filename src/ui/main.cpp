// trasol: the electric field under high-voltage overhead lines, six exercises for teaching.

#include <clocale>

#include <QApplication>
#include <QIcon>

#include "ui/Trasol.h"

namespace {

CTrasolApp theApp;

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt has put the user's locale in force; reports and fields must keep a full stop as decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("trasol"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/128.svg")));

    // The program is the intro's modal run: start-up returns when it has ended.
    theApp.InitInstance();
    return 0;
}
