/*
 * Constructs the form, and its two member dialogs, on the Zadanie5 template.
 */
#include "tasks/zadanie5Dlg.h"

#include "templates/dialog_templates.h"

CZadanie5Dlg::CZadanie5Dlg() : Dialog(templates::Zadanie5)
{
}
