#pragma once

#include "templates/dialog_templates.h"
#include "ui/variant_dialog.h"

// Exercise 5's phase order: in variant 1 both sides carry L1, L2, L3 from the top, in variant 2 the right
// side carries them from the bottom.
class CWariant5Dlg : public VariantDialog {
public:
    CWariant5Dlg() : VariantDialog(templates::Wariant5) {}
};
