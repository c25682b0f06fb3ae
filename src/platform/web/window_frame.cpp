/*
 * Builds one modal window out of page elements and ties its listeners to a layer of the event
 * loop. The constructor opens the layer and assembles the frame, so that controls and listeners
 * can be added before Open() shows anything. Listeners for keys, clicks, the pointer, resizing,
 * file drops and the quiet wait are registered on that layer, and most of them lead back into
 * methods here. The menu keeps its entries and their commands in two parallel vectors, with
 * menuOpen_ telling whether it shows. Close() takes the window off the page and gives up the layer
 * for good; the destructor calls it too.
 */
#include "platform/web/window_frame.h"

#include <string>
#include <utility>

#include "platform/mnemonics.h"
#include "platform/web/browser_boxes.h"
#include "platform/web/page_functions.h"

namespace platform::web {
namespace {

constexpr int MenuIconSize = 16;

std::string Pixels(int pixels)
{
    return std::to_string(pixels) + "px";
}

}  // namespace

WindowFrame::WindowFrame(EventLoop& loop, const Look& look, EventLoop::Action close)
    : loop_(loop), layer_(loop.OpenLayer()), caption_(look.caption), backdrop_("div"), frame_("div"), client_("div")
{
    backdrop_.SetAttribute("class", "backdrop");
    frame_.SetAttribute("class", "window");
    frame_.SetAttribute("role", look.role);
    frame_.SetAttribute("aria-modal", "true");
    frame_.SetAttribute("data-dialog", look.name);
    // Without a caption bar menuButton_ and menu_ stay empty elements. The methods that add to the
    // menu test menu_ for that and return, so such a window never gets entries and OpenMenu() does
    // nothing.
    if (look.captionBar)
        BuildCaptionBar(look.menuIcon, std::move(close));
    client_.SetAttribute("class", "client");
    // Both sizes must be positive to count: 300 by 0 leaves the client area as large as its
    // contents.
    if (look.width > 0 && look.height > 0) {
        client_.SetStyle("width", Pixels(look.width));
        client_.SetStyle("height", Pixels(look.height));
    }
    if (look.fontPixels > 0)
        client_.SetStyle("font-size", Pixels(look.fontPixels));
    frame_.Append(client_);
    // Kept because the look is not stored, and OnResize() needs the starting size later as the
    // lower bound.
    minimum_ = {look.width, look.height};
    if (look.resizable)
        BuildResizeGrip();
    trasol_page_keep_tab_inside(frame_.Number());
}

WindowFrame::~WindowFrame()
{
    // Does nothing after an explicit Close(), since layer_ is 0 by then.
    Close();
}

// The window menu's button (shown once the menu has entries), the caption, the close box, and the menu
// that opens under the button. The close box takes no focus from the window's controls: Esc does its work
// from the keyboard.
void WindowFrame::BuildCaptionBar(int menuIcon, EventLoop::Action close)
{
    Element bar("div");
    bar.SetAttribute("class", "caption-bar");
    menuButton_ = Element("button");
    menuButton_.SetAttribute("type", "button");
    menuButton_.SetAttribute("class", "menu-button");
    menuButton_.SetAttribute("aria-haspopup", "menu");
    menuButton_.SetAttribute("aria-label", WindowMenuName);
    menuButton_.SetFlag("hidden", true);
    Element icon("span");
    icon.SetAttribute("class", "menu-icon");
    trasol_page_show_picture(icon.Number(), menuIcon, MenuIconSize, MenuIconSize);
    menuButton_.Append(icon);
    bar.Append(menuButton_);
    // The listener holds a plain pointer to this window, as others here do. That is one reason the
    // class cannot be copied, and why the destructor has to close the layer.
    Listen(menuButton_, "click", "", [this] { ToggleMenu(); });

    Element title("span");
    title.SetAttribute("class", "caption");
    title.SetText(caption_);
    bar.Append(title);

    Element closeBox("button");
    closeBox.SetAttribute("type", "button");
    closeBox.SetAttribute("class", "close-box");
    closeBox.SetAttribute("tabindex", "-1");
    closeBox.SetAttribute("aria-label", CloseBoxName);
    closeBox.SetText(CloseBoxText);
    Listen(closeBox, "click", "", std::move(close));
    bar.Append(closeBox);
    frame_.Append(bar);

    menu_ = Element("div");
    menu_.SetAttribute("class", "menu");
    menu_.SetAttribute("role", "menu");
    menu_.SetFlag("hidden", true);
    frame_.Append(menu_);
    // Comes last because it listens on both menuButton_ and menu_, which must exist by now.
    ListenToMenuKeys();
}

// A grip only the pointer uses: a keyboard's or a reader's user has the window at its own size, which
// shows everything, and scrolls its fields.
void WindowFrame::BuildResizeGrip()
{
    resizeGrip_ = Element("div");
    resizeGrip_.SetAttribute("class", "resize-grip");
    resizeGrip_.SetAttribute("aria-hidden", "true");
    frame_.Append(resizeGrip_);
}

// The page hands the size over as the event's point.
void WindowFrame::OnResize(std::function<void(Size)> resized)
{
    // A window without a grip keeps its size, so `resized` is dropped and never runs.
    if (!resizeGrip_)
        return;
    const int listener = loop_.AddListener(layer_, [resized = std::move(resized)] {
        const CanvasPoint size = EventPoint();
        resized({size.x, size.y});
    });
    trasol_page_listen_resize(resizeGrip_.Number(), client_.Number(), minimum_.width, minimum_.height, listener);
}

// Enter on the button or in the menu is the menu's, never the dialog's default button's.
void WindowFrame::ListenToMenuKeys()
{
    // Space needs no listener of its own: the browser turns it into a click on a focused button,
    // which reaches ToggleMenu() here and ChooseEntry() on an entry.
    Listen(menuButton_, "keydown", "Enter", [this] { OpenMenu(); });
    Listen(menuButton_, "keydown", "ArrowDown", [this] { OpenMenu(); });
    OnKey("ContextMenu", [this] { OpenMenu(); });
    OnKey("Shift+F10", [this] { OpenMenu(); });
    Listen(menu_, "keydown", "ArrowDown", [this] { MoveInMenu(1); });
    Listen(menu_, "keydown", "ArrowUp", [this] { MoveInMenu(-1); });
    Listen(menu_, "keydown", "Enter", [this] { ChooseFocusedEntry(); });
}

void WindowFrame::DescribeWindow(const AccessibleText& text)
{
    Describe(frame_, text);
}

void WindowFrame::Describe(const Element& element, const AccessibleText& text)
{
    if (text.name.empty())
        element.RemoveAttribute("aria-label");
    else
        element.SetAttribute("aria-label", text.name);
    // Named after the element described, whose number no other element has while this window is open.
    const std::string id = "trasol-description-" + std::to_string(element.Number());
    // The first call for an element inserts an empty Element, which the test below then fills.
    // Later calls find the same span again and only change its text, so a reader goes on listening
    // to one live region.
    Element& description = descriptions_[element.Number()];
    if (!description) {
        description = Element("span");
        description.SetAttribute("class", "reader-only");
        description.SetAttribute("aria-live", "polite");
        description.SetAttribute("id", id);
        frame_.Append(description);
    }
    description.SetText(text.description);
    // With an empty description only the reference goes; the span stays in the frame for a later
    // text.
    if (text.description.empty())
        element.RemoveAttribute("aria-describedby");
    else
        element.SetAttribute("aria-describedby", id);
}

void WindowFrame::Open()
{
    // Opening twice does nothing, and a closed window cannot be opened again because its layer is
    // gone.
    if (!IsOpen() || onPage_)
        return;
    trasol_page_open_window(backdrop_.Number(), frame_.Number(), caption_.c_str());
    onPage_ = true;
}

void WindowFrame::Listen(const Element& element, std::string_view type, std::string_view key, EventLoop::Action action)
{
    element.Listen(type, key, loop_.AddListener(layer_, std::move(action)));
}

void WindowFrame::OnKey(std::string_view key, EventLoop::Action action)
{
    Listen(frame_, "keydown", key, std::move(action));
}

void WindowFrame::ListenToPointer(const Element& canvas, EventLoop::Action press, EventLoop::Action move,
                                  EventLoop::Action release, EventLoop::Action hover)
{
    // The number -1 tells the canvas that nobody listens to hovering.
    canvas.ListenToPointer(loop_.AddListener(layer_, std::move(press)), loop_.AddListener(layer_, std::move(move)),
                           loop_.AddListener(layer_, std::move(release)),
                           hover ? loop_.AddListener(layer_, std::move(hover)) : -1);
}

void WindowFrame::AfterQuiet(int milliseconds, EventLoop::Action action)
{
    quietAction_ = std::move(action);
    // One listener serves every wait of this window. Only the action changes, so repeated calls do
    // not pile up listeners on the layer.
    if (quietListener_ == 0) {
        quietListener_ = loop_.AddListener(layer_, [this] {
            // The action is moved out before it runs, so it may call AfterQuiet() itself without
            // its new action being overwritten or cleared. If nothing is waiting, the listener
            // does nothing.
            if (const EventLoop::Action run = std::exchange(quietAction_, nullptr))
                run();
        });
    }
    trasol_page_hear_after(quietListener_, milliseconds);
}

void WindowFrame::AcceptFileDrops(EventLoop::Action dropped)
{
    trasol_page_accept_file_drops(frame_.Number(), loop_.AddListener(layer_, std::move(dropped)));
}

void WindowFrame::AddMenuSeparator()
{
    if (!menu_)
        return;
    Element separator("div");
    separator.SetAttribute("class", "menu-separator");
    separator.SetAttribute("role", "separator");
    menu_.Append(separator);
    menuButton_.SetFlag("hidden", false);
}

void WindowFrame::AddMenuEntry(std::string_view text, EventLoop::Action command)
{
    if (!menu_)
        return;
    Element entry("button");
    entry.SetAttribute("type", "button");
    entry.SetAttribute("class", "menu-entry");
    entry.SetAttribute("role", "menuitem");
    entry.SetText(WithoutMnemonics(text));
    // The index is read before the entry is pushed, so the first entry gets 0. Separators are not
    // in menuEntries_ and take no index, which keeps entries and commands in step. An entry and
    // its command must always be added together.
    Listen(entry, "click", "", [this, index = menuEntries_.size()] { ChooseEntry(index); });
    menu_.Append(entry);
    menuEntries_.push_back(std::move(entry));
    menuCommands_.push_back(std::move(command));
    menuButton_.SetFlag("hidden", false);
}

bool WindowFrame::CloseMenu()
{
    if (!menuOpen_)
        return false;
    // Asked before the menu is hidden, because a hidden element cannot keep the focus. If the
    // focus was elsewhere in the window, it stays there.
    const bool focusInMenu = FocusedEntry().has_value();
    menu_.SetFlag("hidden", true);
    menuOpen_ = false;
    if (focusInMenu)
        menuButton_.Focus(false);
    return true;
}

void WindowFrame::ToggleMenu()
{
    if (!CloseMenu())
        OpenMenu();
}

void WindowFrame::OpenMenu()
{
    // Also guards front() below, which needs at least one entry.
    if (menuEntries_.empty() || menuOpen_)
        return;
    menu_.SetFlag("hidden", false);
    menuOpen_ = true;
    menuEntries_.front().Focus(false);
}

std::optional<std::size_t> WindowFrame::FocusedEntry() const
{
    for (std::size_t i = 0; i < menuEntries_.size(); ++i) {
        if (menuEntries_[i].HasFocus())
            return i;
    }
    return std::nullopt;
}

void WindowFrame::MoveInMenu(int step)
{
    if (menuEntries_.empty())
        return;
    const auto count = static_cast<int>(menuEntries_.size());
    const std::optional<std::size_t> at = FocusedEntry();
    // Adding count before the second remainder keeps the result from being negative. With 3
    // entries, Up from entry 0 gives -1 % 3 = -1, then 2 % 3 = 2, the last; Down from entry 2
    // gives 0. With no entry focused, Down starts at the first and Up at the last.
    const int next = at ? ((static_cast<int>(*at) + step) % count + count) % count : (step > 0 ? 0 : count - 1);
    menuEntries_[static_cast<std::size_t>(next)].Focus(false);
}

void WindowFrame::ChooseFocusedEntry()
{
    if (const std::optional<std::size_t> entry = FocusedEntry())
        ChooseEntry(*entry);
}

// The menu closes first, so that a window the command opens gives the focus back to the menu's button.
void WindowFrame::ChooseEntry(std::size_t entry)
{
    CloseMenu();
    // The index is not checked: it must come from FocusedEntry() or from the click listener of an
    // entry.
    menuCommands_[entry]();
}

void WindowFrame::Close()
{
    if (!IsOpen())
        return;
    // A window that was built but never opened has a layer and nothing on the page, so only the
    // layer is closed.
    if (onPage_)
        trasol_page_close_window(backdrop_.Number(), frame_.Number());
    onPage_ = false;
    loop_.CloseLayer(layer_);
    // Zero is what IsOpen() tests, so a second Close() returns early and Open() refuses.
    layer_ = 0;
}

}  // namespace platform::web
