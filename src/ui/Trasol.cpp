#include "ui/Trasol.h"

#include "ui/TrasolDlg.h"

bool CTrasolApp::InitInstance()
{
    CTrasolDlg intro;
    intro.DoModal();
    return false;
}
