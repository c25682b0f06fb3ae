// Exercise 5's input form, tower D24S: both circuits entered, the left one in the first column of the
// conductor groups and the right one in the second; the tower with the line data and the variant under
// it on the right.

#include "templates/dialog_templates.h"
#include "templates/input_form_layout.h"

namespace templates {
namespace {

using namespace form;

constexpr int Width = 470;
constexpr int Height = 258;
constexpr int Column = Width - Margin - LineRowWidth;  // the right-hand column
constexpr int PictureHeight = 111;                     // 180 pixels

}  // namespace

const platform::DialogTemplate Zadanie5 = {
    .id = 144,
    .width = Width,
    .height = Height,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 5",
    .controls = InTabOrder(
        Join({
            {
                Prompt("Dla słupa serii D24S (jak na rysunku) wprowadź dane:"),
                ColumnHeading("Strona lewa", Margin, 0, 20),
                ColumnHeading("Strona prawa", Margin, 1, 20),
            },
            ConductorGroups({Margin, 30}, 2,
                            {
                                {"Faza A", PhaseLabels, {{1001, 1002}, {1017, 1018}}},
                                {"Faza B", PhaseLabels, {{1003, 1004}, {1019, 1020}}},
                                {"Faza C", PhaseLabels, {{1005, 1006}, {1021, 1022}}},
                                {"Przewód odgromowy", EarthWireLabels, {{1007, 1008}}},
                            }),
            {platform::Picture(183, {Column + (LineRowWidth - PictureWidth) / 2, Margin})},
            LineRows({Column, Margin + PictureHeight + Margin},
                     {
                         {"Znamionowe napięcie międzyfazowe", 1009, "[kV]"},
                         {"Promień przewodów fazowych", 1010, "[m]"},
                         {"Promień przewodów odgromowych", 1011, "[m]"},
                         {"Odległość między punktami obliczeniowymi", 1012, "[m]"},
                     }),
            VariantGroup({Column, 193}),
            ResultButtons({Width - Margin, Height - Margin}),
        }),
        {1001, 1002, 1003, 1004, 1005, 1006, 1017, 1018, 1019, 1020, 1021, 1022, 1007, 1008, 1009, 1010, 1011,
         1012, input_form::ChooseVariantButton, input_form::VariantField,
         input_form::ResultsButton, platform::IdOk}),
};

}  // namespace templates
