#pragma once

// What a screen reader says of a dialog and of each of its controls, worked out from the template alone,
// the same for every toolkit.
//
// A reader of a form pairs a field with what stands around it, and so does this: an edit field is named
// after the label that starts its row and the unit that follows it ("Współrzędna x przewodu fazowego
// [m]"), and described by the boxes around it and the heading over its column ("Faza A, Wyższe, Dane dla
// prawego toru"). The order of the controls in a template is their tab order, not the order they are read
// in, so a field's label need not stand right before it there: rows and columns are found from the
// controls' rectangles.

#include <string>
#include <vector>

namespace platform {

struct DialogTemplate;

struct AccessibleText {
    std::string name;         // what the control is (UTF-8); empty: none of its own
    std::string description;  // what else a reader should hear about it, after its name and value

    friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};

struct DialogAccessibleTexts {
    AccessibleText window;                 // the dialog: its caption
    std::vector<AccessibleText> controls;  // per template position
};

// The texts of a dialog built from `dialogTemplate`:
// - the dialog is named by its caption;
// - push buttons, radio buttons, check boxes and group boxes by their own text without the '&' marks,
//   static texts by their text; pictures and frames get no name (a dialog that draws in a frame names it
//   itself, see Dialog::SetDlgItemAccessibleText);
// - an edit field by the label of its row, then its unit if one follows it. Its row is the static texts
//   and edit fields in the same box whose middles are level with it, left to right; the text right after
//   an edit field is that field's unit, and the field's label is the nearest text left of it that is no
//   other field's unit (the row's label, across the other fields of the row and their units);
// - a multi-line edit field, the dialog's one page of text, by the dialog's caption;
// - a push button, radio button, check box or edit field is described by the captions of the group boxes
//   around it, innermost first, with the heading over its column after the boxes that lie inside the
//   box the heading stands in. The heading over a control is the nearest static text above it whose
//   middle lies over it, standing in a box around it (or in none) and in no row of edit fields; it
//   counts only where it tells columns apart, another control in the same box standing under another.
//   A push button is a command, no cell of a column: it is described by its boxes alone, never by a
//   heading that happens to stand above it.
DialogAccessibleTexts DescribeDialog(const DialogTemplate& dialogTemplate);

}  // namespace platform
