#include "platform/web/window_frame.h"

#include <string>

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
    if (look.captionBar)
        BuildCaptionBar(look.menuIcon, std::move(close));
    client_.SetAttribute("class", "client");
    if (look.width > 0 && look.height > 0) {
        client_.SetStyle("width", Pixels(look.width));
        client_.SetStyle("height", Pixels(look.height));
    }
    if (look.fontPixels > 0)
        client_.SetStyle("font-size", Pixels(look.fontPixels));
    frame_.Append(client_);
    trasol_page_keep_tab_inside(frame_.Number());
}

WindowFrame::~WindowFrame()
{
    Close();
}

// The window menu's button (shown once the menu has entries), the caption, the close box, and the menu
// that opens under the button. Neither button takes the focus from the window's controls.
void WindowFrame::BuildCaptionBar(int menuIcon, EventLoop::Action close)
{
    Element bar("div");
    bar.SetAttribute("class", "caption-bar");
    menuButton_ = Element("button");
    menuButton_.SetAttribute("type", "button");
    menuButton_.SetAttribute("class", "menu-button");
    menuButton_.SetAttribute("tabindex", "-1");
    menuButton_.SetAttribute("aria-haspopup", "menu");
    menuButton_.SetAttribute("aria-label", WindowMenuName);
    menuButton_.SetFlag("hidden", true);
    Element icon("span");
    icon.SetAttribute("class", "menu-icon");
    trasol_page_show_picture(icon.Number(), menuIcon, MenuIconSize, MenuIconSize);
    menuButton_.Append(icon);
    bar.Append(menuButton_);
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
    Element& description = descriptions_[element.Number()];
    if (!description) {
        description = Element("span");
        description.SetAttribute("class", "reader-only");
        description.SetAttribute("aria-live", "polite");
        description.SetAttribute("id", id);
        frame_.Append(description);
    }
    description.SetText(text.description);
    if (text.description.empty())
        element.RemoveAttribute("aria-describedby");
    else
        element.SetAttribute("aria-describedby", id);
}

void WindowFrame::Open()
{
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
                                  EventLoop::Action release)
{
    canvas.ListenToPointer(loop_.AddListener(layer_, std::move(press)), loop_.AddListener(layer_, std::move(move)),
                           loop_.AddListener(layer_, std::move(release)));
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
    Listen(entry, "click", "", [this, command = std::move(command)] {
        CloseMenu();
        command();
    });
    menu_.Append(entry);
    menuButton_.SetFlag("hidden", false);
}

bool WindowFrame::CloseMenu()
{
    if (!menuOpen_)
        return false;
    menu_.SetFlag("hidden", true);
    menuOpen_ = false;
    return true;
}

void WindowFrame::ToggleMenu()
{
    if (CloseMenu())
        return;
    menu_.SetFlag("hidden", false);
    menuOpen_ = true;
}

void WindowFrame::Close()
{
    if (!IsOpen())
        return;
    if (onPage_)
        trasol_page_close_window(backdrop_.Number(), frame_.Number());
    onPage_ = false;
    loop_.CloseLayer(layer_);
    layer_ = 0;
}

}  // namespace platform::web
