#pragma once

// The boxes the browser edition shows of its own, where the desktop shows its system's, as data like every
// other dialog: the name a saved file is downloaded under, typed into FileNameField; and the texts of the
// caption bar it draws on its windows and of its message box.

#include <string_view>

#include "platform/dialog_template.h"

namespace platform::web {

extern const DialogTemplate FileNameBox;  // 200 "Zapisz jako"
inline constexpr int FileNameField = 1001;
inline constexpr std::string_view NoFileNameMessage = "Podaj nazwę pliku.";

inline constexpr std::string_view WindowMenuName = "Menu okna";
inline constexpr std::string_view CloseBoxName = "Zamknij";
inline constexpr std::string_view CloseBoxText = "\u00D7";
inline constexpr std::string_view MessageBoxOk = "OK";

}  // namespace platform::web
