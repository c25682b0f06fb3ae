/*
 * Builds small modal windows from a WindowFrame and page elements, then runs the event loop inside
 * the call until a local flag is set. The listeners only set that flag or the result, and the
 * loop's condition reads it, so the function returns once the flag is up. The frame is a local as
 * well, declared after the flag its listeners write to, so it is destroyed first.
 */
#include "platform/web/own_windows.h"

#include "platform/web/window_frame.h"

namespace platform::web {
namespace {

Element Button(std::string_view id, std::string_view text)
{
    Element button("button");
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

void RunMessageBox(EventLoop& loop, std::string_view caption, std::string_view text)
{
    bool closed = false;
    const auto close = [&closed] { closed = true; };
    WindowFrame frame(loop, {.name = "message", .role = "alertdialog", .caption = caption}, close);
    // An alert named by its caption, whose description has a screen reader read the text at once.
    frame.DescribeWindow({std::string(caption), std::string(text)});
    Element message = Block("message-text");
    message.SetText(text);
    Element buttons = Block("own-buttons");
    const Element ok = Button("1", "OK");
    buttons.Append(ok);
    frame.Client().Append(message);
    frame.Client().Append(buttons);
    frame.Listen(ok, "click", "", close);
    frame.OnKey("Enter", close);
    frame.OnKey("Escape", close);
    frame.Open();
    // Focus follows Open because an element outside the page cannot take it.
    ok.Focus(false);
    loop.Run([&closed] { return closed; });
}

std::optional<std::string> RunSaveNameBox(EventLoop& loop)
{
    bool closed = false;
    // Stays empty unless accept fills it, so every way of cancelling returns nothing.
    std::optional<std::string> name;
    const auto cancel = [&closed] { closed = true; };
    constexpr std::string_view caption = "Zapisz jako";
    WindowFrame frame(loop, {.name = "save", .role = "dialog", .caption = caption}, cancel);
    frame.DescribeWindow({std::string(caption), {}});
    Element label("label");
    label.SetAttribute("class", "save-label");
    label.SetText("Nazwa pliku:");
    const Element field("input");
    field.SetAttribute("type", "text");
    field.SetAttribute("class", "save-name");
    field.SetAttribute("data-control", "name");
    field.SetAttribute("spellcheck", "false");
    field.SetAttribute("autocomplete", "off");
    label.Append(field);
    Element buttons = Block("own-buttons");
    const Element ok = Button("1", "OK");
    const Element cancelButton = Button("2", "Anuluj");
    buttons.Append(ok);
    buttons.Append(cancelButton);
    frame.Client().Append(label);
    frame.Client().Append(buttons);

    const auto accept = [&] {
        std::string typed = field.Value();
        // Only an empty string is refused: the window stays open and the field gets the focus back
        // from the OK button. A name made of spaces is returned as typed.
        if (typed.empty()) {
            field.Focus(false);
            return;
        }
        name = std::move(typed);
        closed = true;
    };
    frame.Listen(ok, "click", "", accept);
    frame.Listen(cancelButton, "click", "", cancel);
    frame.OnKey("Escape", cancel);
    // Bound to the field rather than the window, so this listener does not accept the name when
    // Enter is pressed on the Anuluj button.
    frame.Listen(field, "keydown", "Enter", accept);
    frame.Open();
    field.Focus(false);
    loop.Run([&closed] { return closed; });
    return name;
}

}  // namespace platform::web
