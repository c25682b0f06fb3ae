/*
 * Feeds synthetic pointer and key events to an X server over one display connection, opened with
 * the object and closed with it. Each sending method queues XTest requests and ends in XSync,
 * directly or through Key, so the server has processed them before the next call. Usable must
 * return true first, since the other methods hand the display to Xlib unchecked.
 */
#include "x_server_input.h"

#include <iterator>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

struct XServerInput::Connection {
    Display* display = XOpenDisplay(nullptr);
    ~Connection()
    {
        // XOpenDisplay returns null when no server can be reached, and XCloseDisplay cannot take
        // null.
        if (display)
            XCloseDisplay(display);
    }
};

const unsigned long XServerInput::Up = XK_Up;
const unsigned long XServerInput::Right = XK_Right;
const unsigned long XServerInput::Escape = XK_Escape;
const unsigned long XServerInput::Control = XK_Control_L;
const unsigned long XServerInput::Shift = XK_Shift_L;
const unsigned long XServerInput::BackSpace = XK_BackSpace;
const unsigned long XServerInput::End = XK_End;
const unsigned long XServerInput::PageUp = XK_Page_Up;
const unsigned long XServerInput::PageDown = XK_Page_Down;
const unsigned long XServerInput::LetterZ = XK_z;
const unsigned long XServerInput::LetterY = XK_y;

XServerInput::XServerInput() : connection_(std::make_unique<Connection>()) {}

// Defaulted here because unique_ptr can delete Connection only where the type is complete.
XServerInput::~XServerInput() = default;

bool XServerInput::Usable() const
{
    int event = 0, error = 0, major = 0, minor = 0;
    return connection_->display && XTestQueryExtension(connection_->display, &event, &error, &major, &minor);
}

void XServerInput::MovePointer(int screenX, int screenY)
{
    // Screen -1 means the one the pointer is on; CurrentTime is zero, here a delay of none.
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

void XServerInput::Chord(std::initializer_list<unsigned long> keySymbols)
{
    for (const unsigned long symbol : keySymbols)
        XTestFakeKeyEvent(connection_->display, XKeysymToKeycode(connection_->display, symbol), True, CurrentTime);
    // Modifiers go down first and come up last: Control, Shift, z is released as z, Shift,
    // Control.
    for (auto symbol = std::rbegin(keySymbols); symbol != std::rend(keySymbols); ++symbol)
        XTestFakeKeyEvent(connection_->display, XKeysymToKeycode(connection_->display, *symbol), False, CurrentTime);
    XSync(connection_->display, False);
}

void XServerInput::Type(std::string_view digits)
{
    // Digit symbols are consecutive, so '7' gives XK_0 + 7, which is XK_7; other characters except
    // the full stop must not be passed.
    for (const char digit : digits)
        Key(digit == '.' ? XK_period : XK_0 + (digit - '0'));
}

bool XServerInput::KeysGoTo(unsigned long window) const
{
    Display* display = connection_->display;
    const Window root = DefaultRootWindow(display);
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus != PointerRoot && focus != root)
        return focus == window;
    Window pointerRoot = 0, topLevel = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    XQueryPointer(display, root, &pointerRoot, &topLevel, &rootX, &rootY, &x, &y, &buttons);
    // XQueryPointer reports the root's direct child under the pointer, so this matches only a
    // window whose parent is the root.
    return topLevel == window;
}

void XServerInput::ScreenOrigin(unsigned long window, int& screenX, int& screenY) const
{
    Window child = 0;
    XTranslateCoordinates(connection_->display, window, DefaultRootWindow(connection_->display), 0, 0, &screenX,
                          &screenY, &child);
}
