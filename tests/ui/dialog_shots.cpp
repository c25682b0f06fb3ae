// Not a test: shows every dialog of the program, the charts and reports filled from the exercises' worked
// examples, and saves a screenshot of each, for looking at them as the user sees them:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" dialog_shots <folder>
//
// writes <folder>/<template id>.png (the screen round the dialog) for every dialog it opens.

#include <chrono>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextStream>

#include "platform/modal_run.h"
#include "tasks/example_inputs.h"
#include "ui/TrasolDlg.h"
#include "ui/Trasol.h"
#include "ui/wariant1Dlg.h"
#include "ui/wariant5Dlg.h"
#include "ui/wariant6Dlg.h"
#include "ui/wyniki1Dlg.h"
#include "ui/wyniki2Dlg.h"
#include "ui/wyniki3Dlg.h"
#include "ui/wyniki4Dlg.h"
#include "ui/wyniki5Dlg.h"
#include "ui/wyniki6Dlg.h"

namespace {

QDir folder;

// Lets the window be mapped and painted, then saves the screen round it as <template id><suffix>.png.
void Shoot(platform::ModalRun& run, const QString& suffix = {})
{
    QDialog& window = *run.GetDialog().Window();
    for (int pass = 0; pass < 20; ++pass) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    const QRect area = window.frameGeometry().adjusted(-8, -8, 8, 8);
    const QPixmap screen = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    screen.save(folder.filePath(QStringLiteral("%1%2.png").arg(run.TemplateId()).arg(suffix)));
}

// Shoots every dialog shown: each results dialog also at the end of its report and with its chart, each
// variant choice with its second variant chosen, and the intro leads to the task selection.
void ShootAll(platform::ModalRun& run)
{
    Shoot(run);
    switch (run.TemplateId()) {
    case 102:
        run.Click(1000);
        return;
    case 132: case 139: case 141: case 143: case 145: case 149:
        qobject_cast<QPlainTextEdit*>(run.GetDialog().GetDlgItem(1001))->moveCursor(QTextCursor::End);
        Shoot(run, QStringLiteral("-end"));
        run.Click(1002);
        break;
    case 167: case 168: case 155:
        run.Click(1018);
        Shoot(run, QStringLiteral("-2"));
        break;
    default:
        break;
    }
    run.PressEscape();
}

template <class Results>
void ShowResults(Results& results, const std::optional<std::string>& report)
{
    results.SetReport(report.value());
    results.DoModal();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "usage: dialog_shots <folder>\n";
        return 2;
    }
    folder = QDir(QString::fromLocal8Bit(argv[1]));
    platform::ModalScript script(ShootAll);
    namespace example = tasks::test;

    CTrasolApp().InitInstance();
    CAboutDlg().DoModal();
    CWariant1Dlg().DoModal();
    CWariant5Dlg().DoModal();
    CWariant6Dlg().DoModal();

    CWyniki1Dlg wyniki1;
    ShowResults(wyniki1, tasks::RunTask1(example::M52Example(), 1, wyniki1.Chart()).report);
    CWyniki2Dlg wyniki2;
    ShowResults(wyniki2, tasks::RunTask2(example::Y52Example(), wyniki2.Chart()).report);
    CWyniki3Dlg wyniki3;
    ShowResults(wyniki3, tasks::RunTask3(example::U45PExample(), wyniki3.Chart()).report);
    CWyniki4Dlg wyniki4;
    ShowResults(wyniki4, tasks::RunTask4(example::S24SExample(), wyniki4.Chart()).report);
    CWyniki5Dlg wyniki5;
    ShowResults(wyniki5, tasks::RunTask5(example::D24SExample(), 2, wyniki5.Chart()).report);
    CWyniki6Dlg wyniki6;
    ShowResults(wyniki6, tasks::RunTask6(example::FourCircuitExample(), 1, wyniki6.ArrangementChart(),
                                         wyniki6.StatesChart()).report);
    // The operating states' chart, which no button of the program reaches.
    CWykres6Dlg wykres6;
    CWykres7Dlg wykres7;
    tasks::RunTask6(example::FourCircuitExample(), 1, wykres6.Chart(), wykres7.Chart());
    wykres7.DoModal();
    return 0;
}
