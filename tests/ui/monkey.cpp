// Not a gtest: random input to the whole program for a while, from a seed, through Qt's own events:
// clicks on the buttons and boxes of the window on top, singly and in fast bursts, the entries of its own
// menu, drags across what it draws, keys, random strings
// typed into its fields (digits, signs, commas, exponents, long and Polish text), windows closed; the file
// dialog answered with a name in a folder of the run's own or cancelled, the print dialog cancelled, a
// message box acknowledged; a program that the input ends starts again. Once the time is up every window
// is closed and the program ends as a user ends it. A crash
// (or, in the sanitizer build, any finding) ends the process; a hang, no round of the event loop within 5
// s, or a program that does not end once its windows are closed, is reported and ends it with status 1.
// The seed comes first in the output, so that a failure replays:
//
//   desktop_monkey SECONDS [SEED]

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

#include "platform/application.h"
#include "platform/qt/drawing_surface.h"
#include "ui/Trasol.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds RoundTrip{5};
constexpr std::chrono::milliseconds Pause{5};  // between two actions
constexpr std::chrono::seconds EndingTime{30};  // for closing every window once the time is up

// Ends the process when the event loop has not come round for RoundTrip: a thread of its own watches
// the time of the last round, which a timer in the event loop (whichever window's loop runs) renews.
class HangWatch {
public:
    explicit HangWatch(unsigned seed)
        : lastRound_(Clock::now().time_since_epoch().count()), thread_([this, seed] {
              while (!stopped_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (Clock::now() - Clock::time_point(Clock::duration(lastRound_.load())) > RoundTrip) {
                      std::printf("FAILED (seed %u): no round of the event loop within %lld s\n", seed,
                                  static_cast<long long>(RoundTrip.count()));
                      std::fflush(stdout);
                      std::_Exit(1);
                  }
              }
          })
    {
        Renew();
    }
    ~HangWatch()
    {
        stopped_ = true;
        thread_.join();
    }
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

private:
    void Renew()
    {
        lastRound_ = Clock::now().time_since_epoch().count();
        QTimer::singleShot(100, [this] {
            if (!stopped_)
                Renew();
        });
    }

    std::atomic<Clock::rep> lastRound_;
    std::atomic<bool> stopped_{false};
    std::thread thread_;  // last: it starts once the rest is there
};

class Monkey {
public:
    Monkey(unsigned seed, Clock::duration time, fs::path folder)
        : seed_(seed), random_(seed), end_(Clock::now() + time), folder_(std::move(folder))
    {
    }

    // Acts on whatever window is on top now, and again a moment later. An action that opens a window
    // runs that window's event loop before it returns, so the next action is asked for first.
    void Next()
    {
        QTimer::singleShot(Pause, [this] { Next(); });
        QWidget* top = QApplication::activeModalWidget();
        if (!top)
            return;
        ++actions_;
        ++windows_[top->metaObject()->className() + QStringLiteral(" ") + top->windowTitle()];
        if (Clock::now() > end_ + EndingTime) {
            std::printf("FAILED (seed %u): the program did not end once every window was closed\n", seed_);
            std::fflush(stdout);
            std::_Exit(1);
        }
        if (Clock::now() > end_) {
            // Time is up: every window closes, and with the last one the program ends. Closing the
            // question about unsaved changes keeps the line open, as it should; a person ending the
            // session gives the changes up.
            if (!ClickButton(*top, QStringLiteral("Nie zapisuj")))
                Close(*top);
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(top))
            return AnswerFileDialog(*files);
        if (qobject_cast<QPrintDialog*>(top))
            return Close(*top);
        if (qobject_cast<QMessageBox*>(top))
            return QTest::keyClick(top, Qt::Key_Return);
        const int choice = Uniform(0, 99);
        if (choice < 40)
            Click(*top, 1);
        else if (choice < 60)
            Type(*top);
        else if (choice < 80)
            PressKey(*top);
        else if (choice < 85)
            UseMenuOrDrawing(*top);
        else if (choice < 95)
            Click(*top, Uniform(2, 10));
        else
            Close(*top);
    }

    int Actions() const { return actions_; }
    // How many actions each window on top took, by its class and title.
    const std::map<QString, int>& Windows() const { return windows_; }
    bool TimeIsUp() const { return Clock::now() > end_; }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    template <typename Widget>
    std::vector<Widget*> Usable(QWidget& window)
    {
        std::vector<Widget*> usable;
        for (Widget* widget : window.findChildren<Widget*>()) {
            if (widget->isVisible() && widget->isEnabled())
                usable.push_back(widget);
        }
        return usable;
    }

    void Click(QWidget& window, int times)
    {
        const std::vector<QAbstractButton*> buttons = Usable<QAbstractButton>(window);
        if (buttons.empty())
            return;
        // A click may close the window, and the window's end remove the button.
        const QPointer<QAbstractButton> button = buttons[Uniform(0, static_cast<int>(buttons.size()) - 1)];
        for (int i = 0; i < times && button && button->isVisible(); ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void Type(QWidget& window)
    {
        std::vector<QWidget*> fields;
        for (QLineEdit* field : Usable<QLineEdit>(window))
            fields.push_back(field);
        for (QPlainTextEdit* field : Usable<QPlainTextEdit>(window))
            fields.push_back(field);
        if (fields.empty())
            return;
        QWidget* field = fields[Uniform(0, static_cast<int>(fields.size()) - 1)];
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Each character as the key that types it, whatever the key: QTest's keyClicks knows ASCII only.
        for (const QChar c : RandomText())
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void PressKey(QWidget& window)
    {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier},   {Qt::Key_Return, Qt::ControlModifier},
            {Qt::Key_Escape, Qt::NoModifier},   {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},    {Qt::Key_Up, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_End, Qt::ControlModifier},
        };
        const auto& [key, modifiers] = keys[Uniform(0, static_cast<int>(std::size(keys)) - 1)];
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && window.isAncestorOf(focus) ? focus : &window, key, modifiers);
    }

    // An entry of the window's own menu, or a drag across what it draws, a little beyond its edges.
    void UseMenuOrDrawing(QWidget& window)
    {
        std::vector<QAction*> entries;
        for (QAction* action : window.actions()) {
            if (!action->isSeparator())
                entries.push_back(action);
        }
        const std::vector<platform::DrawingSurface*> drawings = Usable<platform::DrawingSurface>(window);
        if (!entries.empty() && (drawings.empty() || Uniform(0, 1) == 0))
            return entries[Uniform(0, static_cast<int>(entries.size()) - 1)]->trigger();
        if (drawings.empty())
            return;
        const QPointer<platform::DrawingSurface> drawing = drawings[Uniform(0, static_cast<int>(drawings.size()) - 1)];
        auto somewhere = [&] {
            return QPoint(Uniform(-20, drawing->width() + 20), Uniform(-20, drawing->height() + 20));
        };
        QTest::mousePress(drawing, Qt::LeftButton, {}, somewhere());
        for (int move = Uniform(0, 8); move > 0 && drawing; --move)
            QTest::mouseMove(drawing, somewhere());
        if (drawing)
            QTest::mouseRelease(drawing, Qt::LeftButton, {}, somewhere());
    }

    bool ClickButton(QWidget& window, const QString& text)
    {
        for (QAbstractButton* button : Usable<QAbstractButton>(window)) {
            if (button->text() == text) {
                button->click();
                return true;
            }
        }
        return false;
    }

    void Close(QWidget& window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->reject();
        else
            window.close();
    }

    void AnswerFileDialog(QFileDialog& dialog)
    {
        static const char* const names[] = {"raport.txt", "raport", "żółć.txt", "..", "a/b.txt", ""};
        if (Uniform(0, 3) == 0)
            return dialog.reject();
        const char* name = names[Uniform(0, static_cast<int>(std::size(names)) - 1)];
        dialog.selectFile(QString::fromStdString((folder_ / name).string()));
        static_cast<QDialog&>(dialog).accept();
    }

    // A string of one of the kinds a student may type or paste.
    QString RandomText()
    {
        static const char* const words[] = {"1,5", "-", "+", ".", "e", "1e", "--1", "inf", "nan", "1.2.3", " 7 ",
                                            "Zażółć gęślą jaźń", "ĄĘŁŃÓŚŹŻ", "napięcie 400 kV"};
        switch (Uniform(0, 4)) {
        case 0:
            return QString::number(Uniform(-1000, 1000));
        case 1:
            return QString::number(Uniform(-100000, 100000) / 1000.0, 'f', Uniform(0, 6));
        case 2:
            return QStringLiteral("%1e%2").arg(Uniform(-9, 9)).arg(Uniform(-400, 400));
        case 3:
            return QString::fromUtf8(words[Uniform(0, static_cast<int>(std::size(words)) - 1)]);
        default:
            return QString(Uniform(100, 400), QLatin1Char('9'));
        }
    }

    unsigned seed_;
    std::mt19937 random_;
    Clock::time_point end_;
    fs::path folder_;
    int actions_ = 0;
    std::map<QString, int> windows_;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: desktop_monkey SECONDS [SEED]\n", stderr);
        return 2;
    }
    const unsigned seed = argc == 3 ? static_cast<unsigned>(std::stoul(argv[2])) : std::random_device()();
    std::printf("monkey seed %u (replay: desktop_monkey %s %u)\n", seed, argv[1], seed);
    std::fflush(stdout);

    std::string folder = (fs::temp_directory_path() / "trasol-monkey-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror(folder.c_str());
        return 2;
    }
    // The file dialog keeps what it last showed in the user's settings: the run's own folder is the home.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        ::setenv(name, folder.c_str(), 1);
    const platform::Application application(argc, argv, ApplicationIcon);
    Monkey monkey(seed, std::chrono::seconds(std::stoi(argv[1])), folder);
    int runs = 0;
    {
        const HangWatch watch(seed);
        QTimer::singleShot(0, [&monkey] { monkey.Next(); });
        // A program ended by the monkey starts again, as a user starts it again, until the time is up.
        do {
            CTrasolApp().InitInstance();
            ++runs;
        } while (!monkey.TimeIsUp());
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::printf("%d actions in %d runs of the program, each ended as a user ends it\n", monkey.Actions(), runs);
    for (const auto& [window, actions] : monkey.Windows())
        std::printf("  %5d on %s\n", actions, window.toUtf8().constData());
    return 0;
}
