#pragma once

#include <filesystem>

// The folder of the example line files the program comes with: at the same place relative to the program's
// own file installed as in the build tree (where it leads to the source's examples). Empty where there is
// no such folder, as in the browser.
std::filesystem::path ExamplesFolder();
