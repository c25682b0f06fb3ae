#pragma once

#include "platform/dialog.h"

// What the three variant choices share: a picture of each conductor arrangement over its radio button,
// the buttons in one group, and "Powrót", which takes the choice. The choice is kept between openings, so
// the dialog opens with the last one selected.
class VariantDialog : public platform::Dialog {
public:
    // The chosen radio button, 0 for "Wariant1"; 0 until the user chooses.
    int RadioIndex() const { return radioIndex_; }

protected:
    explicit VariantDialog(const platform::DialogTemplate& dialogTemplate) : Dialog(dialogTemplate) {}

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    int radioIndex_ = 0;
};
