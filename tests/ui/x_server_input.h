#pragma once

// The X server's own pointer and keyboard, driven through its test extension (XTest) on a connection of
// the test's own: the events the server then sends reach the program as a mouse's and a keyboard's do.
// Kept apart from the toolkit's headers, which Xlib's macros (Bool, Status, True) would break.

#include <memory>

class XServerInput {
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    // Whether an X server with the test extension answered.
    bool Usable() const;

    // Each sends its events and waits until the server has taken them.
    void MovePointer(int screenX, int screenY);
    void LeftButton(bool pressed);
    void Key(unsigned long keySymbol);

    // Key symbols of the keys the tests press.
    static const unsigned long Up;
    static const unsigned long Right;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
