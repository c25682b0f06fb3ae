#pragma once

#include "ui/start_arguments.h"

// The application. It has no window and no message loop of its own: the program is the intro's modal
// run, and every other dialog runs modally inside it.
// The picture of the program's icon, on every window and in the About box.
inline constexpr int ApplicationIcon = 128;

class CTrasolApp {
public:
    // Start-up: builds the intro, and with it the tree of every dialog, shows it modally and returns
    // false once it has ended, so that the program ends. `start` says what opens after the intro.
    bool InitInstance(const StartArguments& start = {});
};
