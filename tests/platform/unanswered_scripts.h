#pragma once

// Every test program that drives dialogs installs this in its main(): a ModalScript that ends without
// having answered a modal run fails the running test, at the script, since every check written inside it
// was skipped.

#include <gtest/gtest.h>

#include "platform/modal_run.h"

inline void FailTestsWithUnansweredScripts()
{
    platform::ReportUnansweredScripts([](const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "this ModalScript answered no modal run: the dialog it was written for "
                                      "never showed, and none of its checks ran";
    });
}
