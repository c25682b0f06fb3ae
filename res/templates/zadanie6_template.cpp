// Exercise 6's input form, tower M52 carrying two lines: the right circuits' conductors on the left,
// line 1 ("Wyższe") in the first column and line 2 ("Niższe") in the second, the variant under them;
// the tower with each line's voltage and radius and the shared line data on the right.

#include "templates/dialog_templates.h"
#include "templates/input_form_layout.h"

namespace templates {
namespace {

using namespace form;

constexpr int Width = 515;
constexpr int Height = 311;
constexpr int Groups = Margin + 6;  // the conductor groups inside "Dane dla prawego toru"
constexpr int Column = Width - Margin - LineRowWidth - 2 * LineGroupIndent;  // the right-hand column
constexpr int Rows = Column + LineGroupIndent;                               // its rows
constexpr int PictureHeight = 142;                                           // 230 pixels

}  // namespace

const platform::DialogTemplate Zadanie6 = {
    .id = 148,
    .width = Width,
    .height = Height,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 6",
    .controls = InTabOrder(
        Join({
            {
                Prompt("Dla słupa serii M52 (jak na rysunku) wprowadź dane:"),
                platform::GroupBox("Dane dla prawego toru", {Margin, 20, 256, 216}),
                ColumnHeading("Wyższe", Groups, 0, 31),
                ColumnHeading("Niższe", Groups, 1, 31),
            },
            ConductorGroups({Groups, 41}, 2,
                            {
                                {"Faza A", PhaseLabels, {{1001, 1002}, {1009, 1010}}},
                                {"Faza B", PhaseLabels, {{1003, 1004}, {1011, 1012}}},
                                {"Faza C", PhaseLabels, {{1005, 1006}, {1013, 1017}}},
                                {"Przewód odgromowy", EarthWireLabels, {{1007, 1008}}},
                            }),
            VariantGroup({Margin, 244}),
            ResultButtons({263, 300}),  // level with the last line-data row
            {platform::Picture(184, {Column + (LineRowWidth + 2 * LineGroupIndent - PictureWidth) / 2, Margin})},
            LineGroup("Tor I i II", {Column, Margin + PictureHeight + 6},
                      {
                          {"Znamionowe napięcie międzyfazowe", 1018, "[kV]"},
                          {"Promień przewodów fazowych", 1019, "[m]"},
                      }),
            LineGroup("Tor III i IV", {Column, 203},
                      {
                          {"Znamionowe napięcie międzyfazowe", 1020, "[kV]"},
                          {"Promień przewodów fazowych", 1021, "[m]"},
                      }),
            LineRows({Rows, 255},
                     {
                         {"Promień przewodów odgromowych", 1022, "[m]"},
                         {"Odległość między punktami obliczeniowymi", 1014, "[m]"},
                         {"Odstęp przewodów w wiązce", 1023, "[m]"},
                     }),
        }),
        {1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010, 1011, 1012, 1013, 1017, 1007, 1008, 1018, 1019, 1020, 1021,
         1022, 1014, 1023, input_form::ChooseVariantButton, input_form::VariantField,
         input_form::ResultsButton, platform::IdOk}),
};

}  // namespace templates
