#pragma once

// The program's dialog templates, as data: window size, caption and frame, and the controls in tab
// order, measured in dialog units (platform/dialog_template.h). Each is named after the dialog class
// that is built from it.

#include "line/line_keys.h"
#include "platform/dialog_template.h"

namespace templates {

// Start-up and exercise selection.
extern const platform::DialogTemplate About;          // 100 "About Trasol"
extern const platform::DialogTemplate Intro;          // 102 "Trasol", the title picture, no title bar
extern const platform::DialogTemplate WyborZadania;   // 130, the six towers and their buttons

namespace intro {
inline constexpr int EnterButton = 1000;  // "WEJŚCIE"
}  // namespace intro

// The buttons' ids do not follow the exercises: 1001 is exercise 4, 1002 and 1003 are exercises 2 and 3.
namespace exercise_selection {
inline constexpr int Exercise1Button = 1000;
inline constexpr int Exercise4Button = 1001;
inline constexpr int Exercise2Button = 1002;
inline constexpr int Exercise3Button = 1003;
inline constexpr int Exercise5Button = 1004;
inline constexpr int Exercise6Button = 1005;
}  // namespace exercise_selection

// The exercises' input forms.
extern const platform::DialogTemplate Zadanie1;  // 131
extern const platform::DialogTemplate Zadanie2;  // 138
extern const platform::DialogTemplate Zadanie3;  // 140
extern const platform::DialogTemplate Zadanie4;  // 142
extern const platform::DialogTemplate Zadanie5;  // 144
extern const platform::DialogTemplate Zadanie6;  // 148

// The controls every input form has besides its fields, which the exercises describe
// (exercises/exercise_inputs.h).
namespace input_form {
inline constexpr int ResultsButton = 1000;        // "Wyniki"
inline constexpr int ChooseVariantButton = 1015;  // "Wybierz", in the forms that offer variants
inline constexpr int VariantField = 1016;         // "Wybrano wariant"
}  // namespace input_form

// The variant choices of exercises 1, 5 and 6.
extern const platform::DialogTemplate Wariant1;  // 167
extern const platform::DialogTemplate Wariant5;  // 168
extern const platform::DialogTemplate Wariant6;  // 155

namespace variant_dialog {
// The radio group of the variants, "Wariant1" first, from 1017.
constexpr int VariantRadio(int index) { return 1017 + index; }
}  // namespace variant_dialog

// The results dialogs.
extern const platform::DialogTemplate Wyniki1;  // 132
extern const platform::DialogTemplate Wyniki2;  // 139
extern const platform::DialogTemplate Wyniki3;  // 141
extern const platform::DialogTemplate Wyniki4;  // 143
extern const platform::DialogTemplate Wyniki5;  // 145
extern const platform::DialogTemplate Wyniki6;  // 149, with the hidden button 1003

namespace results_dialog {
inline constexpr int SaveButton = 1000;  // "Zapisz"
inline constexpr int ReportField = 1001;
inline constexpr int ChartButton = 1002;        // "Wykres"
inline constexpr int StatesChartButton = 1003;  // exercise 6's "Button3", hidden and disabled
inline constexpr int SummaryField = 1005;       // the own line's: what its report says first
}  // namespace results_dialog

// The chart dialogs.
extern const platform::DialogTemplate Wykres1;  // 147
extern const platform::DialogTemplate Wykres2;  // 151
extern const platform::DialogTemplate Wykres3;  // 152
extern const platform::DialogTemplate Wykres4;  // 153
extern const platform::DialogTemplate Wykres5;  // 154
extern const platform::DialogTemplate Wykres6;  // 150
extern const platform::DialogTemplate Wykres7;  // 174, the operating states of exercise 6

namespace chart_dialog {
inline constexpr int PrintButton = 1000;  // "Drukuj"
// The check boxes that show and hide the curves, one per series in the chart's order from 1007.
constexpr int SeriesBox(int series) { return 1007 + series; }
// The frame each chart draws in.
inline constexpr int Wykres1Frame = 1004;
inline constexpr int Wykres2Frame = 1009;
inline constexpr int Wykres3Frame = 1010;
inline constexpr int Wykres4Frame = 1011;
inline constexpr int Wykres5Frame = 1011;
inline constexpr int Wykres6Frame = 1006;
inline constexpr int Wykres7Frame = 1019;
inline constexpr int LineChartFrame = 1004;
}  // namespace chart_dialog

// The own line: its editor, and its results and chart dialogs.
extern const platform::DialogTemplate LineEditor;   // 300 "WŁASNA LINIA"
// 301 "WŁASNA LINIA - WYNIKI": the results' buttons and report of the exercises' results dialogs in a larger
// window, the summary above the report; long lines of both scroll sideways.
extern const platform::DialogTemplate LineResults;
extern const platform::DialogTemplate LineChart;    // 302 "WŁASNA LINIA - WYKRES"
// Before a line with unsaved changes is given up: "Zapisz" (IdOk), "Nie zapisuj", "Anuluj" (IdCancel).
extern const platform::DialogTemplate SaveQuestion;  // 303 "WŁASNA LINIA - NIEZAPISANE ZMIANY"
namespace save_question {
inline constexpr int TemplateId = 303;
inline constexpr int DiscardButton = 1000;
}  // namespace save_question

// The controls of the own line's editor. Its tables have a row of fields per circuit and per earth wire;
// a cell's id comes from its row and column.
namespace line_editor {
inline constexpr int TemplateId = 300;
inline constexpr int TitleField = 1001;
inline constexpr int HeightField = 1002;
inline constexpr int StepField = 1003;

inline constexpr int CircuitSlots = 6;  // rows shown at once; more circuits scroll through them
// The columns of a circuit row and of an earth wire's, one per key of the line file's description (two
// for a position, x and y): name, voltage, radius, bundle, spacing, x and y of A, B and C, current and its
// angle; x, y and radius.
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
inline constexpr int CircuitRowsShownText = 1398;    // which circuits the rows show, when not all fit
inline constexpr int EarthWireRowsShownText = 1399;  // which earth wires the rows show, when not all fit
inline constexpr int ProblemsText = 1400;
inline constexpr int SummaryText = 1401;  // the largest |E| and, with currents, the largest |B|
// Each limit's distances from the axis and the line's lift; where the problems stand while there are none.
inline constexpr int ClearancesText = 1402;
inline constexpr int DrawingFrame = 1500;
inline constexpr int ChartFrame = 1501;
inline constexpr int ResultsButton = 1020;
inline constexpr int CompareButton = 1021;
inline constexpr int OpenButton = 1022;
inline constexpr int SaveButton = 1023;
inline constexpr int ChartSwitchButton = 1024;  // the chart of |E| or of |B|, for a line with currents
inline constexpr int MeasurementsButton = 1025;  // "Pomiary…": points measured under the line, on the chart
inline constexpr int MapCheckBox = 1026;  // the field map in the drawing in place of the plain cross-section
}  // namespace line_editor

}  // namespace templates
