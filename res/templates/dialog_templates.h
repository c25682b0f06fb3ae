#pragma once

// The program's dialog templates, as data: window size, caption and frame, and the controls in tab
// order, measured in dialog units (platform/dialog_template.h). Each is named after the dialog class
// that is built from it.

#include <string_view>

#include "platform/dialog_template.h"

namespace templates {

// Start-up and task selection.
extern const platform::DialogTemplate About;          // 100 "About Trasol"
extern const platform::DialogTemplate Intro;          // 102 "Trasol", the title picture, no title bar
extern const platform::DialogTemplate WyborZadania;   // 130, the six towers and their buttons

// The exercises' input forms.
extern const platform::DialogTemplate Zadanie1;  // 131
extern const platform::DialogTemplate Zadanie2;  // 138
extern const platform::DialogTemplate Zadanie3;  // 140
extern const platform::DialogTemplate Zadanie4;  // 142
extern const platform::DialogTemplate Zadanie5;  // 144
extern const platform::DialogTemplate Zadanie6;  // 148

// The variant choices of exercises 1, 5 and 6.
extern const platform::DialogTemplate Wariant1;  // 167
extern const platform::DialogTemplate Wariant5;  // 168
extern const platform::DialogTemplate Wariant6;  // 155

// The results dialogs.
extern const platform::DialogTemplate Wyniki1;  // 132
extern const platform::DialogTemplate Wyniki2;  // 139
extern const platform::DialogTemplate Wyniki3;  // 141
extern const platform::DialogTemplate Wyniki4;  // 143
extern const platform::DialogTemplate Wyniki5;  // 145
extern const platform::DialogTemplate Wyniki6;  // 149, with the hidden button 1003

// The chart dialogs.
extern const platform::DialogTemplate Wykres1;  // 147
extern const platform::DialogTemplate Wykres2;  // 151
extern const platform::DialogTemplate Wykres3;  // 152
extern const platform::DialogTemplate Wykres4;  // 153
extern const platform::DialogTemplate Wykres5;  // 154
extern const platform::DialogTemplate Wykres6;  // 150
extern const platform::DialogTemplate Wykres7;  // 174, the operating states of exercise 6

// The browser edition's own boxes, where the desktop shows its system's: the name a saved file is
// downloaded under, typed into FileNameField; and the texts of the caption bar it draws on its windows
// and of its message box.
extern const platform::DialogTemplate FileNameBox;  // 200 "Zapisz jako"
inline constexpr int FileNameField = 1001;
inline constexpr std::string_view WindowMenuName = "Menu okna";
inline constexpr std::string_view CloseBoxName = "Zamknij";
inline constexpr std::string_view CloseBoxText = "\u00D7";
inline constexpr std::string_view MessageBoxOk = "OK";

}  // namespace templates
