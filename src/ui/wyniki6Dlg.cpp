/*
 * Gives each chart button its own chart dialog; leaving either with "Powrót" restores the report,
 * dropping unsaved edits.
 */
#include "ui/wyniki6Dlg.h"

CWyniki6Dlg::CWyniki6Dlg() : ResultsDialog(templates::Wyniki6, AfterChart::RestoreReport)
{
    OnCommand(1002, [this] { ShowChart(wykres6_); });
    OnCommand(1003, [this] { ShowChart(wykres7_); });
}
