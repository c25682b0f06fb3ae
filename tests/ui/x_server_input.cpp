#include "x_server_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

struct XServerInput::Connection {
    Display* display = XOpenDisplay(nullptr);
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

const unsigned long XServerInput::Up = XK_Up;
const unsigned long XServerInput::Right = XK_Right;

XServerInput::XServerInput() : connection_(std::make_unique<Connection>()) {}

XServerInput::~XServerInput() = default;

bool XServerInput::Usable() const
{
    int event = 0, error = 0, major = 0, minor = 0;
    return connection_->display && XTestQueryExtension(connection_->display, &event, &error, &major, &minor);
}

void XServerInput::MovePointer(int screenX, int screenY)
{
    XTestFakeMotionEvent(connection_->display, -1, screenX, screenY, CurrentTime);
    XSync(connection_->display, False);
}

void XServerInput::LeftButton(bool pressed)
{
    XTestFakeButtonEvent(connection_->display, 1, pressed ? True : False, CurrentTime);
    XSync(connection_->display, False);
}

void XServerInput::Key(unsigned long keySymbol)
{
    const KeyCode code = XKeysymToKeycode(connection_->display, keySymbol);
    XTestFakeKeyEvent(connection_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(connection_->display, code, False, CurrentTime);
    XSync(connection_->display, False);
}
