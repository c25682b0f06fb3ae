#pragma once

#include "platform/dialog.h"
#include "tasks/task2.h"
#include "ui/wyniki2Dlg.h"

// Exercise 2's input form, tower Y52.
class CZadanie2Dlg : public platform::Dialog {
public:
    CZadanie2Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWyniki2Dlg wyniki_;
    tasks::Task2Input dane_;  // fields 1001 to 1013
};
