// Exercise 1's input form, tower M52: the right circuit's conductors on the left, the tower head with
// the line data and the variant under it on the right.

#include "templates/dialog_templates.h"
#include "templates/input_form_layout.h"

namespace templates {
namespace {

using namespace form;

// Lays out one form in two columns: a titled box round the conductor groups on the left, and on
// the right the sketch, the line data, the variant group and the buttons. The right column hangs
// from the form's right edge, while the left box and the variant group's height are fixed numbers
// that have to be kept in step by hand.
constexpr int Width = 452;
constexpr int Height = 258;
// 452 - 7 - 200 = 245, clear of the left box, which ends at 7 + 198 = 205.
constexpr int Column = Width - Margin - LineRowWidth;  // the right-hand column
// Rounded up from 163 × 8 / 13 = 100.3, so the gap under the sketch is not less than Margin.
constexpr int PictureHeight = 101;                     // 163 pixels

}  // namespace

// The conductor groups start 6 units in and 11 down from the box's corner, leaving room for its
// title. The four data rows start at 115, 131, 147 and 163; a fifth, at 179, would run into the
// variant group at 184. In the tab order the variant's controls come between the last data field
// and the results button.
const platform::DialogTemplate Zadanie1 = {
    .id = 131,
    .width = Width,
    .height = Height,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 1",
    .controls = InTabOrder(
        Join({
            {Prompt("Dla słupa serii M52 (jak na rysunku) wprowadź dane:")},
            {platform::GroupBox("Dane dla prawego toru", {Margin, 20, 198, 206})},
            ConductorGroups({13, 31}, 1,
                            {
                                {"Faza A", PhaseLabels, {{1001, 1002}}},
                                {"Faza B", PhaseLabels, {{1003, 1004}}},
                                {"Faza C", PhaseLabels, {{1005, 1006}}},
                                {"Przewód odgromowy", EarthWireLabels, {{1007, 1008}}},
                            }),
            {platform::Picture(180, {Column + (LineRowWidth - PictureWidth) / 2, Margin})},
            LineRows({Column, Margin + PictureHeight + Margin},
                     {
                         {"Znamionowe napięcie międzyfazowe", 1009, "[kV]"},
                         {"Promień przewodów fazowych", 1010, "[m]"},
                         {"Promień przewodów odgromowych", 1011, "[m]"},
                         {"Odległość między punktami obliczeniowymi", 1012, "[m]"},
                     }),
            VariantGroup({Column, 184}),
            ResultButtons({Width - Margin, Height - Margin}),
        }),
        {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, input_form::ChooseVariantButton,
         input_form::VariantField, input_form::ResultsButton, platform::IdOk}),
};

}  // namespace templates
