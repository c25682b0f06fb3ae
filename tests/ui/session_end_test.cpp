// The desktop session's end as the program hears it on a desktop: a session manager of the test's own
// (xsmp_session_manager, which starts this program) announces a logout over XSMP to Qt's own session
// client, which asks the program to commit its data. The editor on screen with a changed line asks its
// question, answered with the X server's own pointer (XTest) as a person answers it; the answer goes back to
// the session manager, which writes down what it heard. Run on an X server, by xsmp_session_manager.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "line/line_file.h"
#include "platform/file_dialogs.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "scratch_folder.h"
#include "templates/dialog_templates.h"
#include "ui/line_editor_dialog.h"
#include "process_until.h"
#include "x_server_input.h"

namespace {

using namespace templates::line_editor;
using platform::ModalRun;
using testing_support::ProcessUntil;

const std::filesystem::path Examples = TRASOL_EXAMPLES;

std::string Text(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SessionEnd : public testing::Test {
protected:
    void SetUp() override
    {
        const char* manager = std::getenv("TRASOL_SESSION_MANAGER_PID");
        const char* report = std::getenv("TRASOL_SESSION_MANAGER_REPORT");
        if (!manager || !report || QGuiApplication::platformName() != QLatin1String("xcb") || !input_.Usable())
            GTEST_SKIP() << "needs an X server with XTest and xsmp_session_manager to start this program";
        manager_ = std::atoi(manager);
        report_ = report;
    }

    // The session manager's report once it has grown by a line that `done` accepts, from where it was.
    std::string HeardAfter(std::size_t from, const std::function<bool(const std::string&)>& done)
    {
        std::string heard;
        ProcessUntil([&] {
            heard = Text(report_).substr(std::min(from, Text(report_).size()));
            return done(heard);
        });
        return heard;
    }

    // A left click at the middle of button `id`, once the program finds it under the pointer: the window
    // just shown may still be moving into place.
    void ClickOn(ModalRun& run, int id)
    {
        const QWidget* button = platform::QtControl(run.GetDialog(), id);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(button->window()));
        const QPoint middle = button->mapToGlobal(button->rect().center());
        EXPECT_TRUE(ProcessUntil([&] {
            input_.MovePointer(middle.x(), middle.y());
            return QApplication::widgetAt(QCursor::pos()) == button;
        })) << "button " << id << " under the pointer";
        input_.LeftButton(true);
        input_.LeftButton(false);
        EXPECT_TRUE(ProcessUntil([&] { return run.Ended(); })) << "the question answered";
    }

    XServerInput input_;
    pid_t manager_ = 0;
    std::filesystem::path report_;
};

// A logout with a changed line in the editor: the program asks the session manager for leave to
// interact and puts the question only once it has it, and answers the logout as the user answered: "Anuluj" cancels it and keeps
// the line, "Nie zapisuj" lets it go on, "Zapisz" saves the line first. A line without changes lets the
// logout go on without a question or a request to interact.
TEST_F(SessionEnd, ALogoutAsksAboutAChangedLineAndAnulujCancelsIt)
{
    struct Case {
        const char* what;
        bool changed;
        int answer;
        const char* heard;  // the session manager's report of the logout: a cancel saves nothing
        bool saves;
    };
    const Case cases[] = {
        {"Anuluj", true, platform::IdCancel,
         "interact-request\ninteract-done cancel=1\nsave-yourself-done success=0\n", false},
        {"Nie zapisuj", true, templates::save_question::DiscardButton,
         "interact-request\ninteract-done cancel=0\nsave-yourself-done success=1\n", false},
        {"Zapisz", true, platform::IdOk, "interact-request\ninteract-done cancel=0\nsave-yourself-done success=1\n",
         true},
        {"nothing changed", false, platform::IdCancel, "save-yourself-done success=1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing_support::ScratchFolder folder;
        const std::filesystem::path saved = folder / "linia.trasol";
        platform::SaveFileScript saving([&] { return std::optional(saved); });
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(Examples / "exercise1-variant1.trasol"));
        int asked = 0;
        bool loggingOut = false;
        std::size_t before = 0;  // the size of the report before the logout
        std::string heard;
        std::string titleAfter;
        platform::ModalScript script([&](ModalRun& run) {
            if (run.TemplateId() == templates::save_question::TemplateId) {
                asked += loggingOut ? 1 : 0;
                if (loggingOut) {
                    EXPECT_EQ(Text(report_).substr(before), "interact-request\n") << "asked only with leave";
                    ClickOn(run, c.answer);
                }
                else
                    run.Click(templates::save_question::DiscardButton);
                return;
            }
            if (c.changed)
                run.Type(TitleField, "Zmieniona");
            before = Text(report_).size();
            loggingOut = true;
            ASSERT_EQ(kill(manager_, SIGUSR1), 0);
            heard = HeardAfter(before, [](const std::string& lines) {
                return lines.find("save-yourself-done") != std::string::npos;
            });
            loggingOut = false;
            titleAfter = run.Text(TitleField);
            run.PressEscape();
        });
        editor.DoModal();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(asked, c.changed ? 1 : 0);
        EXPECT_EQ(titleAfter, c.changed ? "Zmieniona" : "Zadanie 1, słup M52, wariant 1") << "the line stays";
        EXPECT_EQ(std::filesystem::exists(saved), c.saves);
    }
}

}  // namespace
