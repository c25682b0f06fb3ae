#pragma once

// The page the browser shows, as the C++ code of the browser's toolkit sees it: elements it creates,
// changes and reads, and the events it listens for. The JavaScript side is page.js.

#include <string>
#include <string_view>

namespace platform::web {

// An element of the page, owned by the object: released (not removed from the page) when it goes.
class Element {
public:
    Element() = default;
    // A new element of `tag`, not yet in the page.
    explicit Element(std::string_view tag);
    ~Element();
    Element(Element&& other) noexcept;
    Element& operator=(Element&& other) noexcept;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The element everything the program shows is put into.
    static Element Root();

    explicit operator bool() const { return number_ != 0; }
    int Number() const { return number_; }

    void Append(const Element& child) const;
    // Takes the element and everything in it out of the page.
    void Remove() const;

    void SetAttribute(std::string_view name, std::string_view value) const;
    void RemoveAttribute(std::string_view name) const;
    // A boolean attribute (hidden, disabled, inert): present or absent.
    void SetFlag(std::string_view name, bool present) const;
    void SetStyle(std::string_view property, std::string_view value) const;
    // Places the element at (x, y) with the given size, all in CSS pixels.
    void Place(int x, int y, int width, int height) const;
    // The text the element shows, everything in it included.
    std::string Text() const;
    void SetText(std::string_view text) const;

    // An edit field's contents, its selection, a check box's or radio button's state.
    std::string Value() const;
    void SetValue(std::string_view text) const;
    std::string SelectedText() const;
    bool Checked() const;
    void SetChecked(bool checked) const;

    void Focus(bool selectAll) const;
    bool HasFocus() const;
    bool Contains(const Element& other) const;

    // Queues `listener` whenever `type` happens on the element (see EventLoop); with `key`, only a
    // keydown of that key without modifiers ("Shift+<key>": with Shift alone), whose own action the
    // browser then leaves out.
    void Listen(std::string_view type, std::string_view key, int listener) const;
    // Queues `press`, `move` and `release` for the left button pressed on a canvas, the pointer moved with
    // it held (the newest move once a frame) and the button released; EventPoint() says where. With a
    // `hover` listener (not −1), the pointer moved over the canvas without the button is queued as well,
    // alike.
    void ListenToPointer(int press, int move, int release, int hover = -1) const;

private:
    explicit Element(int number) : number_(number) {}

    int number_ = 0;
};

// The number of the element with the focus among those the program holds, 0 if none.
int FocusedElement();

// Where the pointer event being handled happened, in the pixels of its canvas.
struct CanvasPoint {
    int x = 0;
    int y = 0;
};
CanvasPoint EventPoint();
// The path of the file the event being handled put into the program's memory.
std::string EventPath();

}  // namespace platform::web
