/*
 * Passes the Zadanie4 template to the base dialog; nothing else is set up.
 */
#include "tasks/zadanie4Dlg.h"

#include "templates/dialog_templates.h"

CZadanie4Dlg::CZadanie4Dlg() : Dialog(templates::Zadanie4)
{
}
