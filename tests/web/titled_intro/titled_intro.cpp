// A page for the browser tests: the intro with a title bar and the window's menu with the About entry.

#include "platform/application.h"
#include "ui/Trasol.h"
#include "ui/titled_intro.h"

int main(int argc, char* argv[])
{
    const platform::Application application(argc, argv, ApplicationIcon);
    TitledIntro intro;
    intro.DoModal();
    return 0;
}
