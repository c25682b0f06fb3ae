// The results dialogs: the report in its field, saving it, and coming back from the chart.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "platform/message_box.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/file_dialogs.h"
#include "exercises/example_inputs.h"
#include "ui/wyniki1Dlg.h"
#include "ui/wyniki2Dlg.h"
#include "ui/wyniki3Dlg.h"
#include "ui/wyniki4Dlg.h"
#include "ui/wyniki5Dlg.h"
#include "ui/wyniki6Dlg.h"

namespace {

using platform::IdOk;
using platform::ModalRun;

// Literals in this file are UTF-8, while the dialogs hold and save reports in Windows-1250, so
// expected bytes go through here first. A character that the code page lacks becomes one '?', as
// the arrow does in the test of an edited report.
std::string Cp1250(const std::string& utf8)
{
    return engine::Utf8ToWindows1250(utf8);
}

// Binary mode keeps CR LF as two bytes. A file that can't be opened reads as an empty string, so a
// comparison with a non-empty report fails instead of throwing.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Exercise 1's results holding the report of its worked example, and a folder to save into. Every save
// dialog answers with `saveAs` (nothing: cancelled) and every message box is written down.
class ResultsDialogTest : public testing::Test {
protected:
    ResultsDialogTest()
    {
        const exercises::ExerciseResult result =
            exercises::RunExercise1(exercises::test::M52Example(), 2, results.Chart());
        // value() throws when the exercise gave no report, which fails the test before its body
        // runs. The copy kept here stays the reference to compare with, whatever is later typed
        // into the field.
        report = result.report.value();
        results.SetReport(report);
    }

    // Shows the results with `script` acting in them.
    int Show(std::function<void(ModalRun&)> script)
    {
        // The script is in force only while this object lives, so it has to exist before DoModal()
        // and stay until it returns. Each call to Show() brings its own script.
        platform::ModalScript modal(std::move(script));
        return results.DoModal();
    }

    std::filesystem::path Path(const char* name) const
    {
        return std::filesystem::path(folder.path().toStdString()) / name;
    }

    CWyniki1Dlg results;
    std::string report;
    // Each test gets a fresh fixture and so an empty folder of its own, removed with its contents
    // when the fixture is destroyed.
    QTemporaryDir folder;
    std::optional<std::filesystem::path> saveAs;
    int saveDialogs = 0;
    std::vector<std::string> messages;
    // Reads `saveAs` through `this` at the moment the dialog is asked for, so a test may set or
    // change the answer at any time before the click.
    platform::SaveFileScript saveScript{[this] {
        ++saveDialogs;
        return saveAs;
    }};
    platform::MessageBoxScript messageScript{[this](std::string_view text) { messages.emplace_back(text); }};
};

TEST_F(ResultsDialogTest, ShowsTheReportWithItsPolishLettersFromTheFirstLine)
{
    // 0xEA is ę in Windows-1250, where UTF-8 needs two bytes. Without such a letter the text
    // comparison below would hold even if the dialog skipped the conversion.
    ASSERT_NE(report.find('\xEA'), std::string::npos) << "the report has an ę to show";
    Show([&](ModalRun& run) {
        EXPECT_EQ(run.Text(1001), engine::Windows1250ToUtf8(report));
        const auto* field = qobject_cast<QPlainTextEdit*>(platform::QtControl(run.GetDialog(), 1001));
        ASSERT_NE(field, nullptr);
        // With nothing to scroll, the bar's value would be 0 in any case and the next check would
        // prove nothing.
        EXPECT_GT(field->verticalScrollBar()->maximum(), 0) << "a report longer than the field";
        EXPECT_EQ(field->verticalScrollBar()->value(), 0);
        EXPECT_EQ(field->textCursor().position(), 0);
        // QPlainTextEdit gives its line breaks back as a bare \n, though the report itself has CR
        // LF.
        EXPECT_TRUE(field->toPlainText().startsWith(QStringLiteral("ZADANIE NR 1 - do obliczeń przyjęto wariant 2\n")));
    });
}

TEST_F(ResultsDialogTest, SavesTheReportByteForByte)
{
    saveAs = Path("raport");
    Show([](ModalRun& run) { run.Click(1000); });
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FileBytes(*saveAs), report) << "Windows-1250, CR LF, nothing added";
    EXPECT_FALSE(std::filesystem::exists(Path("raport.txt"))) << "the name as typed";
}

TEST_F(ResultsDialogTest, SavingAgainUnderTheSameNameReplacesTheWholeFile)
{
    saveAs = Path("raport");
    Show([](ModalRun& run) { run.Click(1000); });
    // 15 bytes in Windows-1250, far fewer than the first report, so a save that overwrote without
    // truncating would leave the old tail and fail the comparison.
    const std::string shorter = Cp1250("Krótki raport\r\n");
    results.SetReport(shorter);
    Show([](ModalRun& run) { run.Click(1000); });
    EXPECT_EQ(saveDialogs, 2);
    EXPECT_EQ(FileBytes(*saveAs), shorter);
}

TEST_F(ResultsDialogTest, SavesTheFieldWithItsEditsAndKeepsThemOnReturn)
{
    saveAs = Path("zmieniony");
    // The blank line and the last line without a line break show that saving neither merges line
    // ends nor adds one.
    const std::string edited = "Zmieniony raport: żółć\r\n\r\nnapięcie → 220 kV\r\nkoniec";
    const int result = Show([&](ModalRun& run) {
        run.Type(1001, edited);
        run.Click(1000);
        run.PressEnter();
    });
    EXPECT_EQ(result, IdOk);
    const std::string expected = Cp1250("Zmieniony raport: żółć\r\n\r\nnapięcie ? 220 kV\r\nkoniec");
    EXPECT_EQ(FileBytes(*saveAs), expected) << "an arrow has no place in Windows-1250";
    EXPECT_EQ(results.Report(), expected) << "\"Powrót\" takes the field into the report";
}

TEST_F(ResultsDialogTest, CancellingTheSaveDialogWritesNothing)
{
    // `saveAs` is left empty, which the save script hands over as a cancelled dialog.
    Show([](ModalRun& run) {
        run.Click(1000);
        EXPECT_FALSE(run.Ended());
    });
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

TEST_F(ResultsDialogTest, AFileThatCannotBeWrittenIsReported)
{
    const std::filesystem::path missingFolder = Path("brak") / "raport";
    // A report the student made read-only is never replaced behind its permissions, by root neither.
    const std::filesystem::path readOnly = Path("tylko do odczytu");
    const std::string kept = Cp1250("Raport, którego nie wolno zmienić\r\n");
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the permissions change.
    std::ofstream(readOnly, std::ios::binary) << kept;
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    const std::pair<std::filesystem::path, const char*> failures[] = {
        {missingFolder, "Nie mozna otworzyc pliku"},
        {readOnly, "Nie mozna otworzyc pliku"},
        {"/dev/full", "Nie mozna zapisac pliku"},  // opens, but no byte fits
    };
    for (const auto& [path, message] : failures) {
        SCOPED_TRACE(path);
        // The fixture gathers messages for the whole test; without this, the second path would be
        // compared with two messages.
        messages.clear();
        saveAs = path;
        Show([](ModalRun& run) {
            run.Click(1000);
            EXPECT_FALSE(run.Ended()) << "the dialog stays open";
        });
        EXPECT_EQ(messages, std::vector<std::string>{message});
    }
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
    EXPECT_EQ(FileBytes(readOnly), kept);
    EXPECT_EQ(std::filesystem::status(readOnly).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

// While it lives, files this process writes may grow to `bytes` and no further, as on a disk with that
// much room left; the signal the kernel sends at the limit is ignored, so a write beyond it fails.
class FileSizeLimit {
public:
    // Lowers only the soft limit and keeps the hard one, since a process without privileges could
    // not raise a hard limit again. The signal has to be ignored because its default action ends
    // the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &earlier_);
        const rlimit limit{bytes, earlier_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        earlierSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &earlier_);
        std::signal(SIGXFSZ, earlierSignal_);
    }
    // A copy would put the earlier limit back at its own end, while the original still counted on
    // the lower one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit earlier_{};
    void (*earlierSignal_)(int) = SIG_DFL;
};

// The disk fills while the report is written over an earlier one: the message, and the earlier report is
// there byte for byte, alone in its folder.
TEST_F(ResultsDialogTest, ASaveThatFailsLeavesTheEarlierReportAsItWas)
{
    saveAs = Path("raport");
    const std::string earlier = Cp1250("Wcześniejszy raport\r\n");
    std::ofstream(*saveAs, std::ios::binary) << earlier;
    // A report of 2048 bytes or fewer would fit under the limit, and the save would succeed.
    ASSERT_GT(report.size(), 2048u);
    {
        // The limit holds for every file the process writes, a redirected test log included, so
        // the block ends it before the checks.
        const FileSizeLimit limit(2048);
        Show([](ModalRun& run) {
            run.Click(1000);
            EXPECT_FALSE(run.Ended());
        });
    }
    EXPECT_EQ(messages, std::vector<std::string>{"Nie mozna zapisac pliku"});
    EXPECT_EQ(FileBytes(*saveAs), earlier);
    // A temporary file left beside the report would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);
}

// Each results dialog, the chart dialog its "Wykres" shows, and whether coming back keeps the edits.
struct ResultsCase {
    const char* name;
    std::function<std::unique_ptr<ResultsDialog>()> make;
    int resultsTemplate;
    int chartTemplate;
    bool keepsEdits;
};

// Gives the differently typed dialogs one factory signature, so that a single table can hold them
// and each case starts with a new dialog.
template <class Results>
std::function<std::unique_ptr<ResultsDialog>()> Make()
{
    return [] { return std::make_unique<Results>(); };
}

const ResultsCase ResultsCases[] = {
    {"CWyniki1Dlg", Make<CWyniki1Dlg>(), 132, 147, false}, {"CWyniki2Dlg", Make<CWyniki2Dlg>(), 139, 151, false},
    {"CWyniki3Dlg", Make<CWyniki3Dlg>(), 141, 152, false}, {"CWyniki4Dlg", Make<CWyniki4Dlg>(), 143, 153, false},
    {"CWyniki5Dlg", Make<CWyniki5Dlg>(), 145, 154, true},  {"CWyniki6Dlg", Make<CWyniki6Dlg>(), 149, 150, false},
};

TEST(ResultsDialogs, ComingBackFromTheChartRestoresTheReportButInExercise5KeepsTheEdits)
{
    const std::string report = Cp1250("Raport z obliczeń\r\n");
    const std::string edited = "Raport z poprawkami\r\n";
    for (const ResultsCase& results : ResultsCases) {
        SCOPED_TRACE(results.name);
        const std::unique_ptr<ResultsDialog> dialog = results.make();
        dialog->SetReport(report);
        std::vector<int> shown;
        // The one script serves both dialogs: a click on 1002 runs it again for the chart before
        // the click returns. For exercise 1, `shown` grows 132, 147, 147: at size 2 the chart is
        // left with Esc, at size 3 with Enter.
        platform::ModalScript script([&](ModalRun& run) {
            shown.push_back(run.TemplateId());
            if (run.TemplateId() == results.chartTemplate) {
                if (shown.size() == 2)
                    run.PressEscape();
                else
                    run.PressEnter();
                return;
            }
            run.Type(1001, edited);
            run.Click(1002);
            EXPECT_EQ(run.Text(1001), edited) << "left with Esc, the chart changes nothing";
            run.Click(1002);
            EXPECT_EQ(run.Text(1001), results.keepsEdits ? edited : engine::Windows1250ToUtf8(report));
            run.PressEscape();
        });
        dialog->DoModal();
        EXPECT_EQ(shown, (std::vector<int>{results.resultsTemplate, results.chartTemplate, results.chartTemplate}));
        // The results dialog itself was closed with Esc, so the edits exercise 5 still holds were
        // taken over on the way through the chart.
        EXPECT_EQ(dialog->Report(), results.keepsEdits ? Cp1250(edited) : report);
    }
}

TEST(ResultsDialogs, TheOperatingStatesChartOfExercise6IsOutOfReach)
{
    CWyniki6Dlg results;
    std::vector<int> shown;
    platform::ModalScript script([&](ModalRun& run) {
        shown.push_back(run.TemplateId());
        const QWidget* button3 = platform::QtControl(run.GetDialog(), 1003);
        // In a lambda, ASSERT_NE leaves only the lambda; the test body goes on after DoModal().
        ASSERT_NE(button3, nullptr);
        EXPECT_TRUE(button3->isHidden());
        EXPECT_FALSE(button3->isEnabled());
        run.Click(1003);
        run.PressEscape();
    });
    results.DoModal();
    // A chart opened by the click on 1003 would have run the script again and added a second id.
    EXPECT_EQ(shown, std::vector<int>{149});
}

}  // namespace
