/*
 * Ties radioIndex_ to the radio group, in whichever direction the exchange runs.
 */
#include "ui/variant_dialog.h"

#include "platform/data_exchange.h"

void VariantDialog::DoDataExchange(platform::DataExchange& exchange)
{
    exchange.Radio(1017, radioIndex_);
}
