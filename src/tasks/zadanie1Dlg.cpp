/*
 * Gives the form its Zadanie1 template; its member dialogs are default-constructed.
 */
#include "tasks/zadanie1Dlg.h"

#include "templates/dialog_templates.h"

CZadanie1Dlg::CZadanie1Dlg() : Dialog(templates::Zadanie1)
{
}
