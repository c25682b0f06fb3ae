// The variant choices of exercises 1, 5 and 6.

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "ui/wariant1Dlg.h"
#include "ui/wariant5Dlg.h"
#include "ui/wariant6Dlg.h"

namespace {

using platform::ModalRun;

// One row per variant dialog. The order of `radios` matters: a button's position in it is the
// index that RadioIndex() has to give for that button.
struct VariantCase {
    const char* name;
    std::function<std::unique_ptr<VariantDialog>()> make;
    int templateId;
    std::vector<int> radios;
};

// Gives a factory rather than a dialog, so the table below holds no dialogs and each one is built
// inside the test. The pointer to the concrete class converts to one to the base, which lets one
// loop test them all.
template <class Variant>
std::function<std::unique_ptr<VariantDialog>()> Make()
{
    return [] { return std::make_unique<Variant>(); };
}

const VariantCase VariantCases[] = {
    {"CWariant1Dlg", Make<CWariant1Dlg>(), 167, {1017, 1018}},
    {"CWariant5Dlg", Make<CWariant5Dlg>(), 168, {1017, 1018}},
    {"CWariant6Dlg", Make<CWariant6Dlg>(), 155, {1017, 1018, 1019, 1020}},
};

// The radio buttons that are checked, by id.
std::vector<int> Checked(const ModalRun& run, const std::vector<int>& radios)
{
    // Collects every checked button instead of stopping at the first, so two buttons checked at
    // once would show up in the comparison.
    std::vector<int> checked;
    for (int id : radios) {
        if (qobject_cast<QAbstractButton*>(platform::QtControl(run.GetDialog(), id))->isChecked())
            checked.push_back(id);
    }
    return checked;
}

TEST(VariantDialogs, TheChoiceIsTakenByPowrotAndKeptForTheNextOpening)
{
    for (const VariantCase& variant : VariantCases) {
        SCOPED_TRACE(variant.name);
        // One object serves all three openings, because the choice has to survive in it from one
        // DoModal() to the next.
        const std::unique_ptr<VariantDialog> dialog = variant.make();
        EXPECT_EQ(dialog->RadioIndex(), 0);
        const int last = variant.radios.back();
        // For CWariant6Dlg the last of four buttons is 1020, so the index expected is 3; for the
        // other two it is 1018 and 1.
        const int lastIndex = static_cast<int>(variant.radios.size()) - 1;
        int opening = 0;
        platform::ModalScript script([&](ModalRun& run) {
            EXPECT_EQ(run.TemplateId(), variant.templateId);
            switch (++opening) {
            case 1:
                EXPECT_EQ(Checked(run, variant.radios), std::vector<int>{1017});
                run.Click(last);
                EXPECT_EQ(Checked(run, variant.radios), std::vector<int>{last}) << "one group";
                run.PressEnter();
                break;
            case 2:
                EXPECT_EQ(Checked(run, variant.radios), std::vector<int>{last});
                // Picks a button other than the one kept, so that Esc has a change to discard; the
                // third opening then shows whether it did.
                run.Click(1017);
                run.PressEscape();
                break;
            default:
                EXPECT_EQ(Checked(run, variant.radios), std::vector<int>{last}) << "Esc took nothing";
                run.PressEscape();
            }
        });
        EXPECT_EQ(dialog->DoModal(), platform::IdOk);
        EXPECT_EQ(dialog->RadioIndex(), lastIndex);
        EXPECT_EQ(dialog->DoModal(), platform::IdCancel);
        EXPECT_EQ(dialog->RadioIndex(), lastIndex);
        // Opened only for the checks in the script's default branch: the stored index was compared
        // above, and this shows that the buttons agree with it.
        dialog->DoModal();
    }
}

}  // namespace
