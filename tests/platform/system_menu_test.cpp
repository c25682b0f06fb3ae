/*
 * Checks the system menu on Qt windows while their dialogs run. Each ModalScript is created before
 * DoModal and acts on the dialog from inside the modal run, because a dialog that is not on screen
 * has no such menu. The entries are then looked up as actions of the QDialog and triggered
 * directly.
 */
#include "platform/system_menu.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"

namespace platform {
namespace {

const DialogTemplate WithTitleBar = {.id = 9310, .width = 100, .height = 50, .caption = "Menu"};
const DialogTemplate WithoutTitleBar = {.id = 9311, .width = 100, .height = 50, .frame = DialogFrame::Popup};

TEST(SystemMenu, OnlyAWindowWithATitleBarHasOne)
{
    Dialog titled(WithTitleBar);
    Dialog popup(WithoutTitleBar);
    EXPECT_FALSE(HasSystemMenu(titled)) << "not on screen";
    // One script serves both runs and tells them apart by template id: it expects a menu for 9310
    // and none for 9311.
    ModalScript script([](ModalRun& run) { EXPECT_EQ(HasSystemMenu(run.GetDialog()), run.TemplateId() == 9310); });
    titled.DoModal();
    popup.DoModal();
}

TEST(SystemMenu, EntriesFollowTheSeparatorAndRunTheirCommandFromTheWindowsContextMenu)
{
    Dialog dialog(WithTitleBar);
    std::vector<std::string> chosen;
    ModalScript script([&](ModalRun& run) {
        AppendSystemMenuSeparator(run.GetDialog());
        AppendSystemMenuEntry(run.GetDialog(), "&About Trasol...", [&] { chosen.push_back("about"); });
        AppendSystemMenuEntry(run.GetDialog(), "Ąę", [&] { chosen.push_back("second"); });

        QDialog* window = QtWindow(run.GetDialog());
        EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> entries = window->actions();
        // The separator counts as an action too, hence three. The assertion leaves the script
        // early, before a shorter list could be indexed out of range.
        ASSERT_EQ(entries.size(), 3);
        EXPECT_TRUE(entries[0]->isSeparator());
        EXPECT_EQ(entries[1]->text(), QStringLiteral("&About Trasol..."));
        EXPECT_EQ(entries[2]->text(), QStringLiteral("Ąę"));
        // Triggering in reverse order shows that each entry runs its own command: the list must
        // read "second", "about".
        entries[2]->trigger();
        entries[1]->trigger();
    });
    dialog.DoModal();
    EXPECT_EQ(chosen, (std::vector<std::string>{"second", "about"}));
}

}  // namespace
}  // namespace platform
