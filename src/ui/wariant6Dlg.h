#pragma once

#include "templates/dialog_templates.h"
#include "ui/variant_dialog.h"

// Exercise 6's four phase arrangements of its two lines, two rows of two.
class CWariant6Dlg : public VariantDialog {
public:
    CWariant6Dlg() : VariantDialog(templates::Wariant6) {}
};
