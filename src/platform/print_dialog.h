#pragma once

#include <functional>
#include <memory>

#include "platform/printer.h"

namespace platform {

// Shows the full print dialog, modal over the active window, and returns the printer the user chose,
// or nothing when the dialog was cancelled. The copy count, page range and set of pages chosen in the
// dialog are not used: the job is one copy of its page. Printing to a PDF file is offered as the
// dialog offers it. Without a toolkit nobody can be asked, and nothing is returned.
std::unique_ptr<Printer> ChoosePrinter();

// Lets a test choose the printer itself while the script object lives: `answer` returns the printer
// (a PDF printer, a recording one, one that refuses the document) or nothing to cancel. Scripts nest, the
// innermost answers.
class PrintDialogScript {
public:
    explicit PrintDialogScript(std::function<std::unique_ptr<Printer>()> answer);
    ~PrintDialogScript();
    PrintDialogScript(const PrintDialogScript&) = delete;
    PrintDialogScript& operator=(const PrintDialogScript&) = delete;

private:
    friend std::unique_ptr<Printer> ChoosePrinter();
    std::function<std::unique_ptr<Printer>()> answer_;
    PrintDialogScript* outer_;
};

}  // namespace platform
