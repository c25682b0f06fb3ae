#pragma once

// The program's dialog templates, as data: window size, caption and frame, and the controls in tab
// order, measured in dialog units (platform/dialog_template.h). Each is named after the dialog class
// that is built from it.

#include <string_view>

#include "line/line_keys.h"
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

// The own line: its editor, and its results and chart dialogs.
extern const platform::DialogTemplate LineEditor;   // 300 "WŁASNA LINIA"
extern const platform::DialogTemplate WynikiLinii;  // 301 "WŁASNA LINIA - WYNIKI", the exercises' results layout
extern const platform::DialogTemplate WykresLinii;  // 302 "WŁASNA LINIA - WYKRES"

// The controls of the own line's editor. Its tables have a row of fields per circuit and per earth wire;
// a cell's id comes from its row and column.
namespace line_editor {
inline constexpr int TemplateId = 300;
inline constexpr int TitleField = 1001;
inline constexpr int HeightField = 1002;
inline constexpr int StepField = 1003;

inline constexpr int CircuitSlots = 8;  // as many as a line has circuits at most
// The columns of a circuit row and of an earth wire's, one per key of the line file's description (two
// for a position, x and y): name, voltage, radius, bundle, spacing, then x and y of A, B and C; x, y and
// radius.
inline constexpr int CircuitColumnCount = line::ColumnCount<line::Circuit>(line::CircuitKeys);
inline constexpr int FirstPositionColumn = line::ColumnOf<line::Circuit>(line::CircuitKeys, line::Phase{0});
static_assert(CircuitColumnCount <= 20, "a circuit row's ids are 20 apart");
constexpr int CircuitCell(int row, int column) { return 1100 + row * 20 + column; }
constexpr int CircuitLabel(int row) { return 1280 + row; }

inline constexpr int EarthWireSlots = 4;  // rows shown at once; more earth wires scroll through them
inline constexpr int EarthWireColumnCount = line::ColumnCount<line::EarthWire>(line::EarthWireKeys);
static_assert(EarthWireColumnCount <= 10, "an earth wire row's ids are 10 apart");
constexpr int EarthWireCell(int row, int column) { return 1300 + row * 10 + column; }
constexpr int EarthWireLabel(int row) { return 1350 + row; }

inline constexpr int AddCircuitButton = 1010;
inline constexpr int RemoveCircuitButton = 1011;
inline constexpr int AddEarthWireButton = 1012;
inline constexpr int RemoveEarthWireButton = 1013;
inline constexpr int RowsShownText = 1399;  // which earth wires the rows show, when not all fit
inline constexpr int ProblemsText = 1400;
inline constexpr int DrawingFrame = 1500;
inline constexpr int ChartFrame = 1501;
inline constexpr int ResultsButton = 1020;
inline constexpr int CompareButton = 1021;
inline constexpr int OpenButton = 1022;
inline constexpr int SaveButton = 1023;
}  // namespace line_editor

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
