/*
 * Checks the settings of a save dialog by accepting a QFileDialog that is never shown, then checks
 * that a SaveFileScript supplies the answer of AskSaveFileName, be it a path or a cancel.
 */
#include "platform/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt/qt_toolkit.h"

namespace platform {
namespace {

TEST(SaveFileDialog, AsksBeforeReplacingAFileAndAddsNoExtension)
{
    QFileDialog dialog;
    // The dialog starts with the opposite of what is wanted, so the checks below fail if the
    // preparation leaves a setting alone.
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
    // QFileDialog makes accept() protected; the call through QDialog is allowed and, being
    // virtual, still runs QFileDialog's own.
    static_cast<QDialog&>(dialog).accept();  // a name of a file that is not there yet: no question asked
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name comes back without ".txt", although the filter names that extension.
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(folder.path()).filePath(QStringLiteral("raport"))});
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

}  // namespace
}  // namespace platform
