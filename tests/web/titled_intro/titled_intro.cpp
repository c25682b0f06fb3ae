// A page for the browser tests: the intro given a title bar, and with it the window menu that ends in the
// About entry, which the program's own intro, without a title bar, cannot show.

#include "platform/application.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/TrasolDlg.h"

namespace {

const platform::DialogTemplate& IntroWithTitleBar()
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

}  // namespace

int main(int argc, char* argv[])
{
    const platform::Application application(argc, argv, ApplicationIcon);
    TitledIntro intro;
    intro.DoModal();
    return 0;
}
