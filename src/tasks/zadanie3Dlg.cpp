/*
 * Constructs the form from the Zadanie3 template, with default-constructed results dialog.
 */
#include "tasks/zadanie3Dlg.h"

#include "templates/dialog_templates.h"

CZadanie3Dlg::CZadanie3Dlg() : Dialog(templates::Zadanie3)
{
}
