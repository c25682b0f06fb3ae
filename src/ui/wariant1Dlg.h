#pragma once

#include "templates/dialog_templates.h"
#include "ui/variant_dialog.h"

// Exercise 1's phase order: in variant 1 both circuits are mirror images, in variant 2 the right circuit
// has L2 and L3 exchanged.
class CWariant1Dlg : public VariantDialog {
public:
    CWariant1Dlg() : VariantDialog(templates::Wariant1) {}
};
