/*
 * Ties the radio group, given by its first button, to the kept index.
 */
#include "ui/variant_dialog.h"

#include "platform/data_exchange.h"
#include "templates/dialog_templates.h"

void VariantDialog::DoDataExchange(platform::DataExchange& exchange)
{
    exchange.Radio(templates::variant_dialog::VariantRadio(0), radioIndex_);
}
