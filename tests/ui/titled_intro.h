#pragma once

// The intro given a title bar, and with it the window's menu that ends in the About entry, which the
// program's own intro, without a title bar, cannot show. For the desktop's and the browser's tests.

#include "templates/dialog_templates.h"
#include "ui/TrasolDlg.h"

// Built on first use: the intro's own template is a global of another file, not yet there while the
// globals of the file using this one are made.
inline const platform::DialogTemplate& IntroWithTitleBar()
{
    static const platform::DialogTemplate intro = [] {
        platform::DialogTemplate titled = templates::Intro;
        titled.frame = platform::DialogFrame::Caption;
        titled.caption = "Trasol";
        return titled;
    }();
    return intro;
}

class TitledIntro : public CTrasolDlg {
public:
    TitledIntro() : CTrasolDlg(IntroWithTitleBar()) {}
};
