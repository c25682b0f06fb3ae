// trasol: the electric field under high-voltage overhead lines, six exercises for teaching.

#include "platform/application.h"
#include "ui/Trasol.h"

namespace {

CTrasolApp theApp;

}  // namespace

int main(int argc, char* argv[])
{
    const platform::Application application(argc, argv, ApplicationIcon);
    // The program is the intro's modal run: start-up returns when it has ended.
    theApp.InitInstance();
    return 0;
}
