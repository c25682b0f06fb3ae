#pragma once

// Data exchange between a dialog's controls and its members. A dialog's DoDataExchange() names its
// fields in the order they are read:
//
//     void DoDataExchange(platform::DataExchange& exchange) override
//     {
//         exchange.Double(1001, xA);
//         exchange.Int(1016, variant, 1, 4);
//     }
//
// Writing puts every member into its control. Reading takes the controls into the members and stops
// at the first field that is refused: its message is shown, the focus goes to the field with its
// whole text selected, and the members of that field and all later ones keep their values.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Dialog;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate);

    // True while reading controls into members, false while writing members into controls.
    bool SaveAndValidate() const { return saveAndValidate_; }
    // True once a field has been refused; every later exchange is then skipped.
    bool Failed() const { return failed_; }

    // A number in an edit field, by the rules of platform/number_text.h ("%.15g" when written);
    // refused with "Please enter a number.".
    void Double(int id, double& value);
    // An integer in an edit field ("%d"); refused with "Please enter an integer.".
    void Int(int id, int& value);
    // The same, and when read the value is stored and then checked against min..max, refused with
    // "Please enter an integer between min and max.".
    void Int(int id, int& value, int min, int max);
    // The whole text of a field; the member holds Windows-1250 bytes, the field shows Unicode.
    void Text(int id, std::string& windows1250);
    // The 0-based index of the checked button of the radio group that begins with control `firstId`,
    // -1 when none is checked (and when written, an index outside the group checks none).
    void Radio(int firstId, int& index);
    // A check box as 1 (ticked) or 0.
    void Check(int id, int& flag);

private:
    // A number in an edit field: written as `text` puts it, read as `parse` reads it, refused with `refusal`.
    template <typename Number>
    void NumberField(int id, Number& value, std::optional<Number> (*parse)(std::string_view),
                     std::string (*text)(Number), std::string_view refusal);
    // The template position of control `id`; nothing once failed, and when the dialog has no control `id`
    // or is not on screen.
    std::optional<std::size_t> Field(int id) const;
    void Refuse(std::size_t field, std::string_view message);

    Dialog& dialog_;
    bool saveAndValidate_;
    bool failed_ = false;
};

}  // namespace platform
