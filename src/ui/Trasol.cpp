/*
 * Runs the intro dialog modally, configured from the start arguments.
 */
#include "ui/Trasol.h"

#include "ui/TrasolDlg.h"

bool CTrasolApp::InitInstance(const StartArguments& start)
{
    CTrasolDlg intro;
    // Must precede DoModal, during which Enter reads this setting.
    if (start.ownLine)
        intro.OpenLineEditorFirst(start.lineFile);
    intro.DoModal();
    return false;
}
