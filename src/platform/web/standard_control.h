#pragma once

#include <string>

#include "platform/web/page.h"

namespace platform {
struct Control;
}

namespace platform::web {

// The elements that stand for one template control in the page: a box placed at the control's rectangle
// (a picture at its own size), and, where they are other elements inside it, the one that takes the
// focus and the clicks (the box of a check box or radio button) and the one that shows the text (the
// title of a group box, the label of a check box or radio button).
struct ControlElements {
    Element box;
    Element input;
    Element label;

    const Element& Interactive() const { return input ? input : box; }
    const Element& TextHolder() const { return label ? label : box; }
};

// Builds the elements of `control`, the control at `position` of its template, with its text; the
// radio buttons of one group share `radioGroup` as their name. Ids, order, focus and commands are the
// dialog window's.
ControlElements CreateStandardControl(const Control& control, std::size_t position, const std::string& radioGroup);

}  // namespace platform::web
