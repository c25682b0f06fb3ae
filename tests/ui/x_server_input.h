#pragma once

// The X server's own pointer and keyboard, driven through its test extension (XTest) on a connection of
// the test's own: the events the server then sends reach the program as a mouse's and a keyboard's do.
// Kept apart from the toolkit's headers, which Xlib's macros (Bool, Status, True) would break.

#include <initializer_list>
#include <memory>
#include <string_view>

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

    // Where the X server has the top-left corner of `window` on the screen, as a person sees the window.
    void ScreenOrigin(unsigned long window, int& screenX, int& screenY) const;
    // Whether the X server sends the keys to top-level `window`: it has the focus, or the focus is the root
    // (as where no window manager gives it back when a window closes) and the pointer is over it.
    bool KeysGoTo(unsigned long window) const;
    // The keys pressed in order and held, then released the other way round: Ctrl+Shift+Z.
    void Chord(std::initializer_list<unsigned long> keySymbols);
    // Types digits and full stops, a key for each.
    void Type(std::string_view digits);

    // Key symbols of the keys the tests press.
    static const unsigned long Up;
    static const unsigned long Right;
    static const unsigned long Escape;
    static const unsigned long Control;
    static const unsigned long Shift;
    static const unsigned long BackSpace;
    static const unsigned long End;
    static const unsigned long PageUp;
    static const unsigned long PageDown;
    static const unsigned long LetterZ;
    static const unsigned long LetterY;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
