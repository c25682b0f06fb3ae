/*
 * Runs the line editor or the intro, both on one local intro object.
 */
#include "ui/Trasol.h"

#include "ui/TrasolDlg.h"

bool CTrasolApp::InitInstance(const StartArguments& start)
{
    CTrasolDlg intro;
    if (start.ownLine)
        intro.StartInLineEditor(start.lineFile);
    else
        intro.DoModal();
    return false;
}
