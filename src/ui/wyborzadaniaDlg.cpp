/*
 * Connects the six buttons, a dropped file and a window menu entry to modal dialogs. The dialogs
 * are members, so each opening runs the same object again and finds its earlier state.
 */
#include "ui/wyborzadaniaDlg.h"

#include "platform/system_menu.h"
#include "templates/dialog_templates.h"

namespace {

constexpr std::string_view LineEditorEntry = "Własna linia…";

}  // namespace

CWyborZadaniaDlg::CWyborZadaniaDlg() : Dialog(templates::WyborZadania)
{
    using namespace templates::exercise_selection;
    OnCommand(Exercise1Button, [this] { exercise1Form_.DoModal(); });
    OnCommand(Exercise2Button, [this] { exercise2Form_.DoModal(); });
    OnCommand(Exercise3Button, [this] { exercise3Form_.DoModal(); });
    OnCommand(Exercise4Button, [this] { exercise4Form_.DoModal(); });
    OnCommand(Exercise5Button, [this] { exercise5Form_.DoModal(); });
    OnCommand(Exercise6Button, [this] { exercise6Form_.DoModal(); });
    OnFileDrop([this](const std::filesystem::path& file) {
        // The editor is shown only when OpenFile() reports success; otherwise the selection simply
        // stays.
        if (lineEditor_.OpenFile(file))
            lineEditor_.DoModal();
    });
}

bool CWyborZadaniaDlg::OnInitDialog()
{
    const bool focusFirst = Dialog::OnInitDialog();
    platform::AppendSystemMenuSeparator(*this);
    platform::AppendSystemMenuEntry(*this, LineEditorEntry, [this] { lineEditor_.DoModal(); });
    // Passes on the base's answer about the focus, as the menu entries do not touch it.
    return focusFirst;
}
