#pragma once

#include <memory>

namespace platform {

// The program's windowing toolkit, for as long as the object lives: dialogs, message boxes and the file
// and print dialogs can be shown, every window with the picture `icon` as its icon. Numbers keep the full
// stop as their decimal point whatever the user's locale. When the desktop session ends, the windows'
// SessionEndGuards are asked (platform/session_end.h). There is one at a time.
class Application {
public:
    Application(int& argc, char** argv, int icon);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    struct Session;  // the toolkit's start-up, and its installation as the current toolkit
    std::unique_ptr<Session> session_;
};

}  // namespace platform
