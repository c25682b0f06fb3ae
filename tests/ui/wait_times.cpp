// Not a test: measures where a person waits for the program, on a real X server:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/ui/wait_times [runs]
//
// starts the program `runs` times (9 if not given), each time as a fresh process that builds the real
// dialog tree and runs it with the modal runs scripted, and prints for each run, then as medians:
//   start     from just before the process is started to the intro window shown (exposed and painted),
//             in parts: to main() (loading and linking the program), to the QApplication made, to the
//             intro's window created and asked to show (the whole dialog tree built on the way);
//   Wyniki    in exercise 6 with its worked example typed in, from the press of "Wyniki" to the results
//             dialog shown: the first press in the process, and the presses after it;
//   line      in the own line's editor with the largest line a file may hold (120 wires), from a key
//             pressed or the pointer moved to the drawing and the chart repainted: a digit typed into the
//             calculation height and taken back, a wire moved by the arrow keys, a wire dragged; then the
//             same with the field map shown ("Mapa pola");
//   peak      the process's peak resident memory (VmHWM) after a session that has opened every dialog:
//             each exercise with its variant choice, results and charts, the own line's editor, then the
//             About box.
// A window counts as shown when the X server has exposed it and Qt has painted it, which the modal loop
// of the program waits for in the same way.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QAction>
#include <QTest>
#include <QWindow>

#include "forms/form_cases.h"
#include "line/calculation_range.h"
#include "ui/editor_drawing_pixels.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/TrasolDlg.h"
#include "ui/line_editor_dialog.h"
#include "ui/wyborzadaniaDlg.h"

namespace {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC: one clock for the parent and its children

constexpr int MeasuredPresses = 5;
constexpr int MeasuredChanges = 20;  // of each kind, in the own line's editor
constexpr int StatesButton = 1003;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Ends the event loop run below once an expose event for the watched window has been handled: by then
// Qt has painted the window and handed the pixels to the X server.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop& loop) : loop_(loop) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QEventLoop& loop_;
};

// Runs the event loop, as the modal run would, until the dialog's window is shown; false when that has
// not happened within five seconds.
bool WaitUntilShown(const platform::ModalRun& run)
{
    QWindow* window = platform::QtWindow(run.GetDialog())->windowHandle();
    if (!window)
        return false;
    QEventLoop loop;
    ExposeWatch watch(loop);
    window->installEventFilter(&watch);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(5000);
    while (!window->isExposed() && deadline.isActive())
        loop.exec();
    window->removeEventFilter(&watch);
    return window->isExposed();
}

const forms_test::FormCase* FormWith(int templateId)
{
    for (const forms_test::FormCase& form : forms_test::FormCases()) {
        if (form.formId == templateId || form.resultsId == templateId)
            return &form;
    }
    return nullptr;
}

// One run of the program as a student uses it, with the waits measured. The first exercise opened is
// 6, so that its first "Wyniki" comes as early in the process as a student's can.
class Session {
public:
    explicit Session(Clock::time_point spawned) : spawned_(spawned) {}

    void ApplicationMade() { applicationMade_ = Clock::now(); }

    void Drive(platform::ModalRun& run);
    // Prints the figures, one "name value" per line; false when a window was not shown.
    bool Report(Clock::time_point mainEntered) const;

private:
    void UseForm(platform::ModalRun& run, const forms_test::FormCase& form);
    void UseLineEditor(platform::ModalRun& run);
    void ShowResults(platform::ModalRun& run, const forms_test::FormCase& form);

    Clock::time_point spawned_;
    Clock::time_point applicationMade_;
    std::optional<Clock::time_point> introCreated_;
    std::optional<Clock::time_point> introShown_;
    std::optional<Clock::time_point> pressed_;  // "Wyniki" pressed, its results not shown yet
    std::vector<double> presses_;
    // by kind: "key", "arrow", "drag", and with the field map shown "map-key", "map-arrow", "map-drag"
    std::map<std::string, std::vector<double>> lineChanges_;
    std::vector<int> notShown_;
};

void Session::Drive(platform::ModalRun& run)
{
    const int id = run.TemplateId();
    if (id == templates::Intro.id)
        introCreated_ = Clock::now();
    if (!WaitUntilShown(run))
        notShown_.push_back(id);
    if (id == templates::Intro.id) {
        introShown_ = Clock::now();
        run.Click(1000);  // "WEJŚCIE"
    } else if (id == templates::WyborZadania.id) {
        for (int button : {1005, 1000, 1002, 1003, 1001, 1004})  // exercise 6, then 1 to 5
            run.Click(button);
        auto& selection = static_cast<CWyborZadaniaDlg&>(run.GetDialog());
        selection.LineEditor().OpenFile(std::filesystem::path(TRASOL_EXAMPLES) / "eight-circuits-120-wires.trasol");
        platform::QtWindow(run.GetDialog())->actions().back()->trigger();  // "Własna linia…"
        run.PressEscape();
    } else if (id == templates::line_editor::TemplateId) {
        UseLineEditor(run);
    } else if (const forms_test::FormCase* form = FormWith(id); form && id == form->formId) {
        UseForm(run, *form);
    } else if (form) {
        ShowResults(run, *form);
    } else if (id == 167 || id == 168 || id == 155) {  // the variant choices
        run.Click(1018);
        run.PressEnter();
    } else {
        run.PressEnter();  // the charts and the About box
    }
}

void Session::UseForm(platform::ModalRun& run, const forms_test::FormCase& form)
{
    forms_test::TypeValues(run, form, form.example);
    if (form.formId == 148 && presses_.empty()) {
        for (int press = 0; press < MeasuredPresses; ++press) {
            pressed_ = Clock::now();
            run.Click(1000);
        }
    }
    if (form.hasVariant)
        run.Click(1015);  // "Wybierz"
    run.Click(1000);
    run.PressEnter();
}

// Lets the events the change posted be handled, the repaints among them: Qt gathers the updates asked
// for into one paint of each area, done and handed to the X server before this returns.
void RepaintNow()
{
    QApplication::processEvents();
}

void Session::UseLineEditor(platform::ModalRun& run)
{
    using namespace templates::line_editor;
    auto& editor = static_cast<LineEditorDialog&>(run.GetDialog());
    QWidget* surface = platform::QtControl(editor, DrawingFrame)->findChild<platform::DrawingSurface*>();
    const line::Line& line = editor.CurrentLine();
    const testing_support::EditorDrawingPixels pixels(line, line::CalculationStep(line), surface->width(),
                                                      surface->height());
    const QPoint onWire = pixels.At(line.circuits[3].positions[1]);
    for (const std::string shown : {"", "map-"}) {
        if (!shown.empty())
            run.Click(MapCheckBox);
        auto measure = [&](const char* kind, auto change) {
            const Clock::time_point start = Clock::now();
            change();
            RepaintNow();
            lineChanges_[shown + kind].push_back(Milliseconds(Clock::now() - start));
        };

        QWidget* height = platform::QtControl(editor, HeightField);
        height->setFocus();
        QTest::keyClick(height, Qt::Key_End);
        for (int change = 0; change < MeasuredChanges; ++change)
            measure("key", [&] { QTest::keyClick(height, change % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace); });

        QTest::mouseClick(surface, Qt::LeftButton, {}, onWire);
        RepaintNow();
        for (int change = 0; change < MeasuredChanges; ++change)
            measure("arrow", [&] { QTest::keyClick(surface, change % 2 == 0 ? Qt::Key_Up : Qt::Key_Down); });

        QTest::mousePress(surface, Qt::LeftButton, {}, onWire);
        for (int change = 0; change < MeasuredChanges; ++change)
            measure("drag", [&] { QTest::mouseMove(surface, onWire + QPoint(0, change % 2 == 0 ? -3 : 0)); });
        QTest::mouseRelease(surface, Qt::LeftButton, {}, onWire);
    }
    run.Click(platform::IdCancel);
}

void Session::ShowResults(platform::ModalRun& run, const forms_test::FormCase& form)
{
    if (pressed_) {
        presses_.push_back(Milliseconds(Clock::now() - *pressed_));
        pressed_.reset();
        run.PressEnter();
        return;
    }
    run.Click(1002);  // "Wykres"
    if (QWidget* states = platform::QtControl(run.GetDialog(), StatesButton); states && form.formId == 148) {
        // The operating states' chart, which no button of the program reaches.
        states->setEnabled(true);
        platform::QtClick(run.GetDialog(), StatesButton);
    }
    run.PressEnter();
}

long PeakResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

bool Session::Report(Clock::time_point mainEntered) const
{
    std::printf("main %.2f\n", Milliseconds(mainEntered - spawned_));
    std::printf("application %.2f\n", Milliseconds(applicationMade_ - spawned_));
    if (introCreated_ && introShown_) {
        std::printf("intro %.2f\n", Milliseconds(*introCreated_ - spawned_));
        std::printf("start %.2f\n", Milliseconds(*introShown_ - spawned_));
    }
    for (double press : presses_)
        std::printf("wyniki %.2f\n", press);
    for (const auto& [kind, times] : lineChanges_) {
        for (double time : times)
            std::printf("line-%s %.2f\n", kind.c_str(), time);
    }
    std::printf("peak %ld\n", PeakResidentKib());
    for (int id : notShown_)
        std::fprintf(stderr, "wait_times: dialog %d was not shown within 5 s\n", id);
    return introShown_ && presses_.size() == MeasuredPresses && lineChanges_.size() == 6 && notShown_.empty();
}

// The program's own start-up (src/ui/main.cpp), with the modal runs scripted.
int RunSession(int argc, char* argv[], Clock::time_point spawned, Clock::time_point mainEntered)
{
    const platform::Application application(argc, argv, ApplicationIcon);

    Session session(spawned);
    session.ApplicationMade();
    const platform::ModalScript script([&session](platform::ModalRun& run) { session.Drive(run); });
    CTrasolApp().InitInstance();
    CAboutDlg().DoModal();
    return session.Report(mainEntered) ? 0 : 1;
}

// Starts this program as a session of its own and collects its figures by name.
std::optional<std::multimap<std::string, double>> RunChild(const std::string& self)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const Clock::time_point spawned = Clock::now();
    std::string when = std::to_string(spawned.time_since_epoch().count());
    std::string mode = "--session";
    std::string path = self;
    char* argv[] = {path.data(), mode.data(), when.data(), nullptr};
    pid_t child = 0;
    const int started = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (started != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::multimap<std::string, double> figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        figures.emplace(name, value);
    return figures;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The figures of every run in columns, one line per run, then the medians.
int Measure(int runs)
{
    struct Column {
        const char* heading;
        std::vector<double> values;
    };
    Column columns[] = {{"to main", {}},      {"to QApplication", {}}, {"to intro window", {}},
                        {"intro shown", {}},  {"first Wyniki", {}},    {"later Wyniki", {}},
                        {"peak [MiB]", {}}};
    const char* const lineKinds[] = {"line-key",     "line-arrow",     "line-drag",
                                     "line-map-key", "line-map-arrow", "line-map-drag"};
    std::map<std::string, std::vector<double>> lineChanges;
    std::printf("   run");
    for (const Column& column : columns)
        std::printf("  %15s", column.heading);
    std::printf("\n");
    std::vector<double> laterPresses;
    for (int run = 1; run <= runs; ++run) {
        const auto figures = RunChild("/proc/self/exe");
        if (!figures) {
            std::fprintf(stderr, "wait_times: run %d failed\n", run);
            return 1;
        }
        std::vector<double> presses;
        for (auto [it, end] = figures->equal_range("wyniki"); it != end; ++it)
            presses.push_back(it->second);
        for (const char* kind : lineKinds) {
            for (auto [it, end] = figures->equal_range(kind); it != end; ++it)
                lineChanges[kind].push_back(it->second);
        }
        const std::vector<double> later(presses.begin() + 1, presses.end());
        laterPresses.insert(laterPresses.end(), later.begin(), later.end());
        const double values[] = {figures->find("main")->second,  figures->find("application")->second,
                                 figures->find("intro")->second, figures->find("start")->second,
                                 presses.front(),                Median(later),
                                 figures->find("peak")->second / 1024};
        std::printf("%6d", run);
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            columns[i].values.push_back(values[i]);
            std::printf("  %15.1f", values[i]);
        }
        std::printf("\n");
    }
    columns[5].values = laterPresses;  // the median of every later press, not of the runs' medians
    std::printf("median");
    for (const Column& column : columns)
        std::printf("  %15.1f", Median(column.values));
    std::printf("\ntimes in ms from just before the process started, Wyniki from the press to the results shown\n");
    std::printf("goals: intro shown under 500 ms, Wyniki under 50 ms, peak under 150 MiB\n");
    std::printf("\nthe own line's editor, 120 wires, from the change to the drawing and chart repainted [ms]:\n");
    for (const char* kind : lineKinds) {
        const std::vector<double>& times = lineChanges[kind];
        std::printf("%-15s median %5.1f  slowest %5.1f  of %zu\n", kind, Median(times),
                    times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()), times.size());
    }
    std::printf("goal: every change under 16 ms (one frame)\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const Clock::time_point mainEntered = Clock::now();
    if (argc == 3 && std::string(argv[1]) == "--session") {
        const Clock::time_point spawned{Clock::duration{std::stoll(argv[2])}};
        return RunSession(argc, argv, spawned, mainEntered);
    }
    const int runs = argc == 2 ? std::atoi(argv[1]) : 9;
    if (argc > 2 || runs < 1) {
        std::fprintf(stderr, "usage: wait_times [runs]\n");
        return 2;
    }
    return Measure(runs);
}
