// Not a gtest: one session of the program that saves one report, as its own process, with its home,
// settings, cache and temporary folders all in one new, empty folder, and its runtime folder in another.
// The program's own start-up builds the dialogs and a script acts for the user; the file dialog that
// asks for the report's name is Qt's own, answered when it shows. The program keeps no settings, so at
// the end the first folder must hold the report and nothing else, and the second nothing at all. The report
// is exercise 1's worked example, whose bytes the report fixture WORKED_REPORT holds.
// Exit status 0 when so; the reasons otherwise.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "forms/form_cases.h"
#include "platform/application.h"
#include "platform/modal_run.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/results_dialog.h"

namespace {

namespace fs = std::filesystem;

constexpr int Exercise1Button = 1000;
constexpr int SaveButton = 1000;
const char* const ReportName = "raport.txt";

fs::path NewFolder(const char* pattern)
{
    std::string name = (fs::temp_directory_path() / pattern).string();
    if (!::mkdtemp(name.data())) {
        std::perror(name.c_str());
        std::exit(2);
    }
    return name;
}

std::vector<std::string> Everything(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        found.push_back(fs::relative(entry.path(), folder).string());
    return found;
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Types `name` into the file dialog on top once it shows, and accepts it.
void AnswerFileDialog(const fs::path& name)
{
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            std::fprintf(stderr, "no file dialog shown\n");
            std::exit(1);
        }
        dialog->selectFile(QString::fromStdString(name.string()));
        static_cast<QDialog*>(dialog)->accept();
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    const fs::path home = NewFolder("trasol-session-home-XXXXXX");
    const fs::path runtime = NewFolder("trasol-session-runtime-XXXXXX");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "TMPDIR"})
        ::setenv(name, home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    fs::current_path(home);

    const platform::Application application(argc, argv, ApplicationIcon);
    const forms_test::FormCase& exercise1 = forms_test::FormCases().front();
    std::string report;
    platform::ModalScript script([&](platform::ModalRun& run) {
        const int id = run.TemplateId();
        if (id == templates::Intro.id) {
            run.Click(1000);  // "WEJŚCIE"
        } else if (id == templates::WyborZadania.id) {
            run.Click(Exercise1Button);
            run.PressEscape();
        } else if (id == exercise1.formId) {
            forms_test::TypeValues(run, exercise1, exercise1.example);
            run.Click(1000);  // "Wyniki"
            run.PressEnter();
        } else if (id == exercise1.resultsId) {
            AnswerFileDialog(home / ReportName);
            run.Click(SaveButton);
            report = dynamic_cast<const ResultsDialog&>(run.GetDialog()).Report();
            run.PressEnter();
        } else {
            run.PressEscape();
        }
    });
    CTrasolApp().InitInstance();

    bool passed = true;
    const std::vector<std::string> written = Everything(home);
    if (written != std::vector<std::string>{ReportName}) {
        std::fprintf(stderr, "the session's home holds %zu entries, not the report alone:\n", written.size());
        for (const std::string& entry : written)
            std::fprintf(stderr, "  %s\n", entry.c_str());
        passed = false;
    } else if (report.empty() || FileBytes(home / ReportName) != report) {
        std::fprintf(stderr, "%s does not hold the report of the results dialog\n", ReportName);
        passed = false;
    } else if (FileBytes(home / ReportName) != FileBytes(WORKED_REPORT)) {
        std::fprintf(stderr, "%s is not the worked example's report %s\n", ReportName, WORKED_REPORT);
        passed = false;
    }
    for (const std::string& entry : Everything(runtime)) {
        std::fprintf(stderr, "written into the runtime folder: %s\n", entry.c_str());
        passed = false;
    }
    fs::remove_all(home);
    fs::remove_all(runtime);
    return passed ? 0 : 1;
}
