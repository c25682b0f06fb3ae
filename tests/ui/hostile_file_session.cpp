// Not a gtest: the desktop program given one line file from outside, in a process of its own, as
// hostile_files_test.cpp runs it for each file of its table:
//   hostile_file_session start FILE   the program started as "trasol FILE": the intro, then the editor
//   hostile_file_session open FILE    "Otwórz…" in the own line's editor, answered with FILE
//   hostile_file_session drop FILE    FILE dropped on the editor's window
// The program's own start-up builds the dialogs and a script acts for the user; in the editor it first
// changes the line's title, as a student at work would have. It writes to standard output whether the
// editor's line after the file is the line it had before ("line kept" or "line changed"), then the text
// of every message box shown, each ended by a NUL. A file that makes it wait for ever, or eat memory
// without end, ends it with a signal: SIGALRM after a minute, SIGABRT once its address space is used up.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "giving_up_changes.h"
#include "line/line.h"
#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/modal_run.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/line_editor_dialog.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reserves terabytes of address space, which no limit on it can leave room for; it
// bounds the memory it takes itself.
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=2048";
}
#endif

namespace {

using namespace templates::line_editor;

constexpr unsigned HangLimitSeconds = 60;
constexpr rlim_t AddressSpaceLimit = rlim_t{4} << 30;  // 4 GiB: a Qt program takes well under a tenth

const char* const StudentTitle = "Linia ucznia";

// So that a file the program cannot cope with ends this process, not the machine's memory or the test's
// patience.
void BoundThisProcess()
{
    ::alarm(HangLimitSeconds);
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{AddressSpaceLimit, AddressSpaceLimit};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

// The program started with the file: after the intro the editor opens with it, or with its own line
// when the file is refused, and the task selection follows.
line::Line ThroughStart(const std::filesystem::path& file)
{
    line::Line shown;
    platform::ModalScript script([&](platform::ModalRun& run) {
        const int id = run.TemplateId();
        if (id == templates::Intro.id) {
            run.Click(1000);  // "WEJŚCIE"
        } else if (id == TemplateId) {
            shown = dynamic_cast<const LineEditorDialog&>(run.GetDialog()).CurrentLine();
            run.PressEscape();
        } else {
            run.PressEscape();
        }
    });
    CTrasolApp().InitInstance({.ownLine = true, .lineFile = file});
    return shown;
}

// The editor, its line changed by the student, then given the file by `give`: whether it still has the
// student's line afterwards, and shows it.
bool KeptInTheEditor(const std::function<void(platform::ModalRun&)>& give)
{
    LineEditorDialog editor;
    bool kept = false;
    platform::ModalScript script(GivingUpChanges([&](platform::ModalRun& run) {
        run.Type(TitleField, StudentTitle);
        const line::Line before = editor.CurrentLine();
        give(run);
        kept = editor.CurrentLine() == before && run.Text(TitleField) == StudentTitle;
        run.PressEscape();
    }));
    editor.DoModal();
    return kept;
}

}  // namespace

int main(int argc, char* argv[])
{
    BoundThisProcess();
    const platform::Application application(argc, argv, ApplicationIcon);
    if (argc != 3) {
        std::fprintf(stderr, "usage: hostile_file_session start|open|drop FILE\n");
        return 2;
    }
    const std::string_view way = argv[1];
    const std::filesystem::path file = argv[2];

    std::vector<std::string> messages;
    const platform::MessageBoxScript answer([&](std::string_view text) { messages.emplace_back(text); });
    bool kept = false;
    if (way == "start") {
        kept = ThroughStart(file) == LineEditorDialog().CurrentLine();
    } else if (way == "open") {
        kept = KeptInTheEditor([&](platform::ModalRun& run) {
            const platform::OpenFileScript chosen([&] { return std::optional(file); });
            run.Click(OpenButton);
        });
    } else if (way == "drop") {
        kept = KeptInTheEditor([&](platform::ModalRun& run) { run.DropFile(file); });
    } else {
        std::fprintf(stderr, "no way \"%s\" of giving a file\n", argv[1]);
        return 2;
    }
    std::printf("%s\n", kept ? "line kept" : "line changed");
    for (const std::string& message : messages)
        std::fwrite(message.c_str(), 1, message.size() + 1, stdout);
    return 0;
}
