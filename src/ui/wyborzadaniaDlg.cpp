/*
 * Connects each button, a dropped file and a window menu entry to a modal run of a dialog held as
 * a member, which is why each keeps its state between openings.
 */
#include "ui/wyborzadaniaDlg.h"

#include "platform/system_menu.h"
#include "templates/dialog_templates.h"

namespace {

constexpr std::string_view LineEditorEntry = "Własna linia…";

}  // namespace

// The buttons' ids do not follow the exercises: 1001 is exercise 4, 1002 and 1003 are exercises 2 and 3.
CWyborZadaniaDlg::CWyborZadaniaDlg() : Dialog(templates::WyborZadania)
{
    OnCommand(1000, [this] { zadanie1_.DoModal(); });
    OnCommand(1002, [this] { zadanie2_.DoModal(); });
    OnCommand(1003, [this] { zadanie3_.DoModal(); });
    OnCommand(1001, [this] { zadanie4_.DoModal(); });
    OnCommand(1004, [this] { zadanie5_.DoModal(); });
    OnCommand(1005, [this] { zadanie6_.DoModal(); });
    OnFileDrop([this](const std::filesystem::path& file) {
        // The editor opens only when the file was read; after a refusal, which OpenFile has
        // already reported, the selection simply stays.
        if (lineEditor_.OpenFile(file))
            lineEditor_.DoModal();
    });
}

bool CWyborZadaniaDlg::OnInitDialog()
{
    // The base class initialises first, and its answer about the focus is passed on unchanged.
    const bool focusFirst = Dialog::OnInitDialog();
    platform::AppendSystemMenuSeparator(*this);
    platform::AppendSystemMenuEntry(*this, LineEditorEntry, [this] { lineEditor_.DoModal(); });
    return focusFirst;
}
