#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accessible_text.h"
#include "platform/web/event_loop.h"
#include "platform/web/page.h"

namespace platform::web {

// A window of the page, modal over everything under it: a frame above a backdrop that keeps the pointer
// from the windows below, centred over the window it covers (the page, for the first), with a caption bar
// of our own (the caption, the window menu once it has entries, the close box) where the frame has one,
// and a client area where the window's controls go. It lies on a layer of its own of the event loop from
// its construction; its listeners hear the user only while it is on top. Open() puts it on the page
// once its controls are in it; it closes when Close() is called or it goes, and the focus returns to
// where it was when the window opened.
class WindowFrame {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    struct Look {
        std::string_view name;     // data-dialog: a template's id, or "message"
        std::string_view role;     // "dialog" or "alertdialog"
        std::string_view caption;  // UTF-8
        bool captionBar = true;
        int menuIcon = 0;  // the picture on the window menu's button
        int width = 0;  // the client area in pixels; 0 × 0: as large as its contents
        int height = 0;
        int fontPixels = 0;  // the client area's font size; 0: the page's
        bool resizable = false;  // a grip in its corner makes the client area larger, never smaller than its size
    };

    // `close` runs when the close box is clicked.
    WindowFrame(EventLoop& loop, const Look& look, EventLoop::Action close);
    ~WindowFrame();
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    // Where the controls go: positioned from its top-left corner.
    const Element& Client() const { return client_; }

    // Runs `action` when `type` happens on `element` (with `key`, a keydown of that key) while this window
    // is on top.
    void Listen(const Element& element, std::string_view type, std::string_view key, EventLoop::Action action);
    // Runs `action` when `key` is pressed anywhere in the window, unless an element inside took it.
    void OnKey(std::string_view key, EventLoop::Action action);
    // Runs `press`, `move`, `release` and, if given, `hover` for the pointer on `canvas`
    // (Element::ListenToPointer).
    void ListenToPointer(const Element& canvas, EventLoop::Action press, EventLoop::Action move,
                         EventLoop::Action release, EventLoop::Action hover = {});
    // Runs `resized` with the client area's size whenever the user has made a resizable window another size.
    void OnResize(std::function<void(Size)> resized);
    // Runs `action` once `milliseconds` have passed without another call, while this window is on top;
    // each call replaces the action waiting and starts the wait anew.
    void AfterQuiet(int milliseconds, EventLoop::Action action);
    // Takes the files dropped on the page while it is the topmost window that takes them: `dropped` runs
    // for each, with its path as EventPath(), as long as the window is on top (a window above that takes
    // no files holds them off, as it holds off every other event).
    void AcceptFileDrops(EventLoop::Action dropped);

    // The window menu on the caption bar: its button is a tab stop, and the menu opens with a click on
    // it, with Enter, Space or Down on it, and with the Menu key or Shift+F10 anywhere in the window, the
    // focus on its first entry. Up and Down move through the entries, Enter, Space or a click choose one,
    // which runs its command once the menu has closed; Esc (see CloseMenu) closes it.
    void AddMenuSeparator();
    void AddMenuEntry(std::string_view text, EventLoop::Action command);
    // Closes the window menu if it is open, the focus back on its button if it was in the menu; false if
    // it was not open.
    bool CloseMenu();

    // What a screen reader says of the window, or of an element in it: the name as its aria-label, the
    // description through aria-describedby, in an element of the window only a reader sees, whose changes
    // a reader that listens is told of at once. Empty texts give nothing of their own.
    void DescribeWindow(const AccessibleText& text);
    void Describe(const Element& element, const AccessibleText& text);

    // Puts the window on the page, over the others, centred with its contents.
    void Open();
    // Takes the window off the page at once.
    void Close();
    bool IsOpen() const { return layer_ != 0; }

private:
    void BuildCaptionBar(int menuIcon, EventLoop::Action close);
    void BuildResizeGrip();
    void ToggleMenu();
    void OpenMenu();
    void ListenToMenuKeys();
    std::optional<std::size_t> FocusedEntry() const;
    // Moves the focus `step` entries on from the focused one, round the menu.
    void MoveInMenu(int step);
    void ChooseFocusedEntry();
    void ChooseEntry(std::size_t entry);

    EventLoop& loop_;
    int layer_;
    int quietListener_ = 0;  // heard when the wait of AfterQuiet() ends; 0 before the first
    EventLoop::Action quietAction_;
    std::string caption_;
    Element backdrop_;
    Element frame_;
    Element menuButton_;
    Element menu_;
    std::vector<Element> menuEntries_;
    std::vector<EventLoop::Action> menuCommands_;  // per entry
    bool menuOpen_ = false;
    bool onPage_ = false;
    Element client_;
    Element resizeGrip_;  // in the frame's corner, for a resizable window
    Size minimum_;
    std::map<int, Element> descriptions_;  // per element described: the element its description is in
};

}  // namespace platform::web
