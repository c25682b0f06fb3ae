#include "platform/file_dialogs.h"

#include <functional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/qt_toolkit.h"

namespace platform {
namespace {

TEST(SaveFileDialog, AsksBeforeReplacingAFileAndAddsNoExtension)
{
    QFileDialog dialog;
    dialog.setNameFilter(QStringLiteral("Text (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    PrepareSaveFileDialog(dialog);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());

    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialog.setDirectory(folder.path());
    dialog.selectFile(QStringLiteral("raport"));
    static_cast<QDialog&>(dialog).accept();  // a name of a file that is not there yet: no question asked
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(folder.path()).filePath(QStringLiteral("raport"))});
}

// With a proposal the dialog starts on its name and adds its extension to a name typed without one.
TEST(SaveFileDialog, ProposesANameAndAddsItsExtensionToANameWithoutOne)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"raport", "raport.txt"},
        {"raport.txt", "raport.txt"},
        {"raport.csv", "raport.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(folder.path());
        PrepareSaveFileDialog(dialog, {.name = "wyniki.txt", .extension = ".txt"});
        EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(folder.path()).filePath(QStringLiteral("wyniki.txt"))})
            << "the proposed name";
        dialog.selectFile(QString::fromUtf8(c.typed));
        static_cast<QDialog&>(dialog).accept();
        EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(folder.path()).filePath(QString::fromUtf8(c.saved))});
    }
}

// Acts on the modal window on top as soon as the event loop of the window being opened runs.
void WhenShown(std::function<void(QWidget* window)> act)
{
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

// The system's own dialog, given the name of a file that is there: it asks before replacing it, and
// gives the name only when the answer is yes.
TEST(SaveFileDialog, AsksBeforeReplacingAnExistingFile)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("raport"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        QString question;
        WhenShown([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(existing);
            WhenShown([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message, nullptr);
                question = message->text();
                message->button(answer)->click();
            });
            static_cast<QDialog*>(dialog)->accept();
            if (answer == QMessageBox::No) {
                EXPECT_TRUE(dialog->isVisible()) << "the dialog waits for another name";
                dialog->reject();
            }
        });
        const std::optional<std::filesystem::path> chosen = AskSaveFileName();
        EXPECT_EQ(question, QStringLiteral("raport już istnieje.\nCzy chcesz go zastąpić?")) << "in Qt's Polish";
        if (answer == QMessageBox::Yes)
            EXPECT_EQ(chosen, std::filesystem::path(existing.toStdString()));
        else
            EXPECT_EQ(chosen, std::nullopt);
    }
}

TEST(SaveFileDialog, ATestAnswersInsteadOfTheUser)
{
    {
        SaveFileScript script([] { return std::filesystem::path("/tmp/raport"); });
        EXPECT_EQ(AskSaveFileName(), std::filesystem::path("/tmp/raport"));
        SaveFileScript cancel([] { return std::nullopt; });
        EXPECT_EQ(AskSaveFileName(), std::nullopt) << "the innermost script answers";
    }
}

// Qt's own dialogs speak Polish, as the program does, whatever the language of the system the tests run
// on: the file dialog's buttons, and the buttons every Qt dialog box offers.
TEST(QtOwnTexts, AreInPolishWhateverTheSystemsLanguage)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareSaveFileDialog(dialog);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    QStringList texts;
    for (const QPushButton* button : buttons)
        texts << button->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Anuluj"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Zachowaj"))) << texts.join(", ").toStdString();
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Tak"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nie"));
}

}  // namespace
}  // namespace platform
