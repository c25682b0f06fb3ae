/*
 * Hands the Zadanie6 template to the base class and does nothing more.
 */
#include "tasks/zadanie6Dlg.h"

#include "templates/dialog_templates.h"

CZadanie6Dlg::CZadanie6Dlg() : Dialog(templates::Zadanie6)
{
}
