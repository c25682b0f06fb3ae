// Not a test: runs the program as a student would and saves a screenshot of every dialog it shows, for
// looking at them as the user sees them:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" dialog_shots <folder>
//
// writes <folder>/<template id>.png (the screen round the dialog) for every dialog it opens. From the
// exercise selection it opens each exercise's form, shoots it empty, types the exercise's worked example with
// the keyboard only (Tab from field to field, Space on "Wybierz" and "Wyniki"), shoots it filled
// (<id>-filled.png), shoots the results (also at the end of the report, <id>-end.png), saves the report
// as <folder>/raport-<n>.txt (n counting the exercises from 1), shoots the chart, and shoots the form once more after the results have
// written its members back (<id>-after.png). It reports on standard output what it typed where and what
// it saved, and on standard error every value that did not land in the intended field.

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include "platform/application.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/file_dialogs.h"
#include "exercises/example_inputs.h"
#include "ui/Trasol.h"
#include "templates/dialog_templates.h"
#include "ui/TrasolDlg.h"
#include "ui/line_editor_dialog.h"
#include "ui/wykres6Dlg.h"
#include "ui/wykres7Dlg.h"

namespace {

QDir folder;
int problems = 0;

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

// Lets the window be mapped and painted, then saves the screen round it as <template id><suffix>.png.
void Shoot(platform::ModalRun& run, const QString& suffix = {})
{
    QDialog& window = *platform::QtWindow(run.GetDialog());
    for (int pass = 0; pass < 20; ++pass) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    const QRect area = window.frameGeometry().adjusted(-8, -8, 8, 8);
    const QPixmap screen = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    screen.save(folder.filePath(QStringLiteral("%1%2.png").arg(run.TemplateId()).arg(suffix)));
}

// What the student types into a form, field by field in its tab order: the worked example of the
// exercise, the voltage of exercise 2 written as 400.0 to see it come back as 400. "Wybierz" comes
// between the numeric fields and the variant field, where the form has them.
struct Entry {
    int id;
    const char* text;
};

const std::pair<int, std::vector<Entry>> Typing[] = {
    {131,
     {{1001, "5"}, {1002, "20"}, {1003, "3"}, {1004, "14"}, {1005, "8"}, {1006, "14"}, {1007, "2"}, {1008, "26"},
      {1009, "220"}, {1010, "0.01"}, {1011, "0.01"}, {1012, "0.5"}}},
    {138,
     {{1001, "-10"}, {1002, "20"}, {1003, "0"}, {1004, "20"}, {1005, "10"}, {1006, "20"}, {1007, "6"}, {1008, "27"},
      {1009, "400.0"}, {1010, "0.01"}, {1011, "0.01"}, {1012, "1"}, {1013, "0.4"}}},
    {140,
     {{1001, "-10"}, {1002, "20"}, {1003, "0"}, {1004, "20"}, {1005, "10"}, {1006, "20"}, {1007, "6"}, {1008, "27"},
      {1009, "400"}, {1010, "0.01"}, {1011, "0.01"}, {1012, "0.5"}, {1013, "0.4"}}},
    {142,
     {{1001, "3"}, {1002, "20"}, {1003, "4"}, {1004, "15"}, {1005, "-4"}, {1006, "15"}, {1007, "0"}, {1008, "25"},
      {1009, "220"}, {1010, "0.01"}, {1011, "0.01"}, {1012, "1"}}},
    {144,
     {{1001, "-5"}, {1002, "20"}, {1003, "-7"}, {1004, "16"}, {1005, "-5"}, {1006, "12"}, {1017, "5"}, {1018, "20"},
      {1019, "7"}, {1020, "16"}, {1021, "5"}, {1022, "12"}, {1007, "0"}, {1008, "25"}, {1009, "220"},
      {1010, "0.01"}, {1011, "0.005"}, {1012, "0.5"}}},
    {148,
     {{1001, "6"}, {1002, "30"}, {1003, "8"}, {1004, "25"}, {1005, "6"}, {1006, "20"}, {1009, "7"}, {1010, "12"},
      {1011, "5"}, {1012, "15"}, {1013, "3"}, {1017, "12"}, {1007, "4"}, {1008, "36"}, {1018, "400"},
      {1019, "0.014"}, {1020, "110"}, {1021, "0.01"}, {1022, "0.008"}, {1014, "0.5"}, {1023, "0.4"}}},
};

const std::vector<Entry>* TypingFor(int templateId)
{
    for (const auto& [id, entries] : Typing) {
        if (id == templateId)
            return &entries;
    }
    return nullptr;
}

// Keys go where the keyboard sends them: to the control with the focus.
void Key(platform::ModalRun& run, Qt::Key key)
{
    QTest::keyClick(platform::QtWindow(run.GetDialog())->focusWidget(), key);
}

void Expect(bool holds, const QString& what)
{
    if (!holds) {
        ++problems;
        QTextStream(stderr) << "PROBLEM: " << what << '\n';
    }
}

void ExpectFocus(platform::ModalRun& run, int id)
{
    Expect(run.FocusId() == id, QStringLiteral("form %1: the focus is on %2, not on %3").arg(run.TemplateId()).arg(run.FocusId()).arg(id));
}

// Fills the form from the keyboard, computes, and leaves it with "Powrót".
void UseForm(platform::ModalRun& run, const std::vector<Entry>& entries)
{
    Shoot(run);
    for (const Entry& entry : entries) {
        ExpectFocus(run, entry.id);
        QTest::keyClicks(platform::QtWindow(run.GetDialog())->focusWidget(), QString::fromUtf8(entry.text));
        const std::string shown = run.Text(entry.id);
        Out() << run.TemplateId() << ": typed " << entry.text << " into " << entry.id << ", which shows "
              << QString::fromStdString(shown) << '\n';
        Expect(shown == entry.text, QStringLiteral("field %1 shows %2").arg(entry.id).arg(QString::fromStdString(shown)));
        Key(run, Qt::Key_Tab);
    }
    if (platform::QtControl(run.GetDialog(), 1015)) {
        ExpectFocus(run, 1015);
        Key(run, Qt::Key_Space);  // the variant choice takes "Wariant2"
        ExpectFocus(run, 1015);
        Key(run, Qt::Key_Tab);
        ExpectFocus(run, 1016);
        Expect(run.Text(1016) == "2", QStringLiteral("the variant field shows %1").arg(QString::fromStdString(run.Text(1016))));
        Key(run, Qt::Key_Tab);
    }
    ExpectFocus(run, 1000);
    Shoot(run, QStringLiteral("-filled"));
    Key(run, Qt::Key_Space);  // "Wyniki"
    Shoot(run, QStringLiteral("-after"));
    Key(run, Qt::Key_Tab);
    ExpectFocus(run, platform::IdOk);
    Key(run, Qt::Key_Space);  // "Powrót"
    Expect(run.Ended() && run.Result() == platform::IdOk, QStringLiteral("form %1 did not close").arg(run.TemplateId()));
}

// The own line's editor with its example line, then with the smallest and the largest example, a wire of
// the largest dragged, and a value refused.
void UseLineEditor(platform::ModalRun& run)
{
    auto& editor = static_cast<LineEditorDialog&>(run.GetDialog());
    Shoot(run);
    const QDir examples(QStringLiteral(TRASOL_EXAMPLES));
    editor.OpenFile(examples.filePath(QStringLiteral("exercise2.trasol")).toStdString());
    Shoot(run, QStringLiteral("-small"));
    editor.OpenFile(examples.filePath(QStringLiteral("eight-circuits-120-wires.trasol")).toStdString());
    Shoot(run, QStringLiteral("-large"));
    run.Type(templates::line_editor::CircuitCell(1, 1), "4oo");
    Shoot(run, QStringLiteral("-refused"));
    run.PressEscape();
}

// Shoots every dialog shown: the intro leads to the exercise selection, which opens each exercise in turn;
// each results dialog is shot also at the end of its report, saves it and shows its chart; each variant
// choice takes its second variant.
void ShootAll(platform::ModalRun& run)
{
    if (const std::vector<Entry>* entries = TypingFor(run.TemplateId())) {
        UseForm(run, *entries);
        return;
    }
    Shoot(run);
    switch (run.TemplateId()) {
    case 102:
        run.Click(1000);
        return;
    case 130:
        for (int button : {1000, 1002, 1003, 1001, 1004, 1005})
            run.Click(button);
        static_cast<CWyborZadaniaDlg&>(run.GetDialog()).LineEditor().DoModal();
        break;
    case templates::line_editor::TemplateId:
        UseLineEditor(run);
        return;
    case 132: case 139: case 141: case 143: case 145: case 149:
        qobject_cast<QPlainTextEdit*>(platform::QtControl(run.GetDialog(), 1001))->moveCursor(QTextCursor::End);
        Shoot(run, QStringLiteral("-end"));
        run.Click(1000);
        run.Click(1002);
        run.PressEnter();
        return;
    case 167: case 168: case 155:
        run.Click(1018);
        Shoot(run, QStringLiteral("-2"));
        run.PressEnter();
        return;
    default:
        break;
    }
    run.PressEscape();
}

}  // namespace

int main(int argc, char* argv[])
{
    const platform::Application application(argc, argv, ApplicationIcon);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "usage: dialog_shots <folder>\n";
        return 2;
    }
    folder = QDir(QString::fromLocal8Bit(argv[1]));
    platform::ModalScript script(ShootAll);
    int saved = 0;
    platform::SaveFileScript save([&saved]() -> std::optional<std::filesystem::path> {
        const QString path = folder.filePath(QStringLiteral("raport-%1.txt").arg(++saved));
        Out() << "saved the report as " << path << '\n';
        return path.toStdString();
    });

    CTrasolApp().InitInstance();
    CAboutDlg().DoModal();
    // The operating states' chart, which no button of the program reaches.
    CWykres6Dlg wykres6;
    CWykres7Dlg wykres7;
    exercises::RunExercise6(exercises::test::FourCircuitExample(), 1, wykres6.Chart(), wykres7.Chart());
    wykres7.DoModal();
    Out().flush();
    return problems == 0 ? 0 : 1;
}
