/*
 * Builds a message box from page elements inside a WindowFrame and blocks until the user closes
 * it. The close box, the button and both keys share one action that only sets a flag, which the
 * nested event loop checks before each wait. Frame, elements and flag are locals, so they last
 * exactly as long as the run.
 */
#include "platform/web/message_box_window.h"

#include "platform/web/browser_boxes.h"
#include "platform/web/window_frame.h"

namespace platform::web {
namespace {

Element Button(std::string_view id, std::string_view text)
{
    Element button("button");
    // A button without a type is a submit button, which would send a form it stands in.
    button.SetAttribute("type", "button");
    button.SetAttribute("class", "push-button");
    button.SetAttribute("data-control", id);
    button.SetText(text);
    return button;
}

Element Block(std::string_view className)
{
    Element block("div");
    block.SetAttribute("class", className);
    return block;
}

}  // namespace

void RunMessageBox(EventLoop& loop, int menuIcon, std::string_view caption, std::string_view text)
{
    bool closed = false;
    const auto close = [&closed] { closed = true; };
    WindowFrame frame(loop, {.name = "message", .role = "alertdialog", .caption = caption, .menuIcon = menuIcon},
                      close);
    // An alert named by its caption, whose description has a screen reader read the text at once.
    frame.DescribeWindow({std::string(caption), std::string(text)});
    Element message = Block("message-text");
    message.SetText(text);
    Element buttons = Block("own-buttons");
    const Element ok = Button("1", MessageBoxOk);
    buttons.Append(ok);
    frame.Client().Append(message);
    frame.Client().Append(buttons);
    frame.Listen(ok, "click", "", close);
    frame.OnKey("Enter", close);
    frame.OnKey("Escape", close);
    frame.Open();
    // Focused only after Open(), since a browser gives the focus to an element only once it is in
    // the page.
    ok.Focus(false);
    loop.Run([&closed] { return closed; });
}

}  // namespace platform::web
