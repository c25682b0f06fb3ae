/*
 * Turns operations on page elements into calls of the JavaScript functions, naming each element by
 * its number. That number is an object's whole state, 0 standing for no element, so text, focus
 * and checked state are asked of the page anew each time. Strings going out are copied to gain a
 * terminator; strings coming back are copied and then freed.
 */
#include "platform/web/page.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/web/page_functions.h"

namespace platform::web {
namespace {

// The functions of page.js take zero-terminated strings.
std::string Terminated(std::string_view text)
{
    // A view may end in the middle of a longer text, with no zero after it. The copy lives until
    // the end of the calling statement, so its c_str() stays valid throughout the call.
    return std::string(text);
}

// A string page.js has handed over, freed once copied.
std::string Taken(char* text)
{
    // The owner frees the buffer even if making the copy throws; a null pointer gives an empty
    // string.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

Element::Element(std::string_view tag) : number_(trasol_page_create(Terminated(tag).c_str()))
{
}

Element::~Element()
{
    trasol_page_release(number_);
}

// Leaves 0 in the source, whose destructor would otherwise release the element now owned here.
Element::Element(Element&& other) noexcept : number_(std::exchange(other.number_, 0))
{
}

Element& Element::operator=(Element&& other) noexcept
{
    // Without this check, moving an object to itself would release its element and then keep the
    // released number.
    if (this != &other) {
        trasol_page_release(number_);
        number_ = std::exchange(other.number_, 0);
    }
    return *this;
}

Element Element::Root()
{
    return Element(trasol_page_root());
}

void Element::Append(const Element& child) const
{
    trasol_page_append(number_, child.number_);
}

void Element::Remove() const
{
    trasol_page_remove(number_);
}

void Element::SetAttribute(std::string_view name, std::string_view value) const
{
    trasol_page_set_attribute(number_, Terminated(name).c_str(), Terminated(value).c_str());
}

void Element::RemoveAttribute(std::string_view name) const
{
    trasol_page_remove_attribute(number_, Terminated(name).c_str());
}

void Element::SetFlag(std::string_view name, bool present) const
{
    // For a boolean attribute presence alone counts, even with the value "false", so switching it
    // off means removing it.
    if (present)
        SetAttribute(name, "");
    else
        RemoveAttribute(name);
}

void Element::SetStyle(std::string_view property, std::string_view value) const
{
    trasol_page_set_style(number_, Terminated(property).c_str(), Terminated(value).c_str());
}

void Element::Place(int x, int y, int width, int height) const
{
    // CSS ignores a bare non-zero length, hence the unit: x = 10 becomes "10px".
    SetStyle("left", std::to_string(x) + "px");
    SetStyle("top", std::to_string(y) + "px");
    SetStyle("width", std::to_string(width) + "px");
    SetStyle("height", std::to_string(height) + "px");
}

std::string Element::Text() const
{
    return Taken(trasol_page_text(number_));
}

void Element::SetText(std::string_view text) const
{
    trasol_page_set_text(number_, Terminated(text).c_str());
}

std::string Element::Value() const
{
    return Taken(trasol_page_value(number_));
}

void Element::SetValue(std::string_view text) const
{
    trasol_page_set_value(number_, Terminated(text).c_str());
}

std::string Element::SelectedText() const
{
    return Taken(trasol_page_selected_text(number_));
}

bool Element::Checked() const
{
    return trasol_page_checked(number_) != 0;
}

void Element::SetChecked(bool checked) const
{
    trasol_page_set_checked(number_, checked ? 1 : 0);
}

void Element::Focus(bool selectAll) const
{
    trasol_page_focus(number_, selectAll ? 1 : 0);
}

bool Element::HasFocus() const
{
    // The page reports 0 when no held element has the focus, which an empty object would otherwise
    // match.
    return number_ != 0 && trasol_page_focused() == number_;
}

bool Element::Contains(const Element& other) const
{
    return number_ != 0 && other.number_ != 0 && trasol_page_contains(number_, other.number_) != 0;
}

void Element::Listen(std::string_view type, std::string_view key, int listener) const
{
    trasol_page_listen(number_, Terminated(type).c_str(), Terminated(key).c_str(), listener);
}

void Element::ListenToPointer(int press, int move, int release, int hover) const
{
    trasol_page_listen_pointer(number_, press, move, release, hover);
}

int FocusedElement()
{
    return trasol_page_focused();
}

CanvasPoint EventPoint()
{
    // Ask while the event is being handled, before the loop waits again: the point belongs to that
    // event.
    CanvasPoint point;
    trasol_page_event_point(&point.x, &point.y);
    return point;
}

std::string EventPath()
{
    return Taken(trasol_page_event_path());
}

}  // namespace platform::web
