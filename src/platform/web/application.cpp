#include "platform/application.h"

#include "platform/web/page_functions.h"
#include "platform/web/web_toolkit.h"

namespace platform {

// The page has set the program's name from its own file name (start.js); numbers are read and written in
// the C locale, the only one the browser's C library has.
struct Application::Session {
    explicit Session(int icon) : toolkit(icon), installation(toolkit) {}
    // The program has ended: the page says so.
    ~Session() { trasol_page_end(); }

    WebToolkit toolkit;
    ToolkitInstallation installation;
};

Application::Application(int&, char**, int icon) : session_(std::make_unique<Session>(icon))
{
    trasol_page_set_icon(icon);
    trasol_page_route_file_drops();
}

Application::~Application() = default;

}  // namespace platform
