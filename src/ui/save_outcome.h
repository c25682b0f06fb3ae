#pragma once

#include "engine/report_file.h"

// Tells the user, in a message box, why a file could not be saved; nothing when it was.
void ShowSaveOutcome(engine::SaveOutcome outcome);
