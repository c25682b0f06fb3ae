#include "ui/TrasolDlg.h"

#include "platform/system_menu.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"

namespace {

constexpr std::string_view AboutEntry = "&About Trasol...";

}  // namespace

CAboutDlg::CAboutDlg() : Dialog(templates::About)
{
}

CTrasolDlg::CTrasolDlg() : CTrasolDlg(templates::Intro)
{
}

CTrasolDlg::CTrasolDlg(const platform::DialogTemplate& dialogTemplate)
    : Dialog(dialogTemplate)
{
    OnCommand(templates::intro::EnterButton, [this] { Enter(); });
}

bool CTrasolDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (platform::HasSystemMenu(*this)) {
        platform::AppendSystemMenuSeparator(*this);
        platform::AppendSystemMenuEntry(*this, AboutEntry, [this] { ShowAbout(); });
    }
    SetIcon(ApplicationIcon);
    return true;
}

void CTrasolDlg::StartInLineEditor(const std::optional<std::filesystem::path>& file)
{
    LineEditorDialog& editor = exerciseSelection_.LineEditor();
    if (file)
        editor.OpenFile(*file);
    editor.DoModal();
    exerciseSelection_.DoModal();
}

// "WEJŚCIE": the intro ends, and its window disappears at once, but its modal run only finishes when
// the exercise selection, shown from here, has been closed. The program then ends.
void CTrasolDlg::Enter()
{
    OnOK();
    exerciseSelection_.DoModal();
}

void CTrasolDlg::ShowAbout()
{
    CAboutDlg about;
    about.DoModal();
}
