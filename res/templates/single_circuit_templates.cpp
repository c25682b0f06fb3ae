// The input forms of the single-circuit exercises 2 (tower Y52), 3 (U45P) and 4 (S24S): one layout, the
// conductor groups down the left side, the tower sketch at the top right with the line data under it,
// "Wyniki" and "Powrót" in the bottom right corner.

#include "templates/dialog_templates.h"
#include "templates/input_form_layout.h"

namespace templates {
namespace {

using namespace form;

// Builds three input forms from one description each: size, texts, picture and whether there is a
// bundle row. The describing struct goes to Template, which works out the right-hand column from
// the form's width, has the layout helpers make each piece, joins the pieces and puts the
// focusable controls in tab order. The field ids are the same in all three forms, so a form
// differs from the others only in what its description carries.
struct SingleCircuitForm {
    int id;
    int width;
    int height;
    std::string_view caption;
    std::string_view prompt;
    int picture;
    int pictureHeight;  // in dialog units, rounded up
    std::string_view earthWireTitle;
    bool bundles;  // with the bundle spacing, field 1013
};

// Every position on the right follows from the form's width and picture height, so changing either
// in a description moves the sketch and the rows with it.
platform::DialogTemplate Template(const SingleCircuitForm& form)
{
    // For the form 449 wide, right is 442 and column 242; the sketch is then centred over the rows
    // at 242 + (200 - 133) / 2 = 275.
    const int right = form.width - Margin;
    const int column = right - LineRowWidth;
    std::vector<LineRow> lineRows = {
        {"Znamionowe napięcie międzyfazowe", 1009, "[kV]"},
        {"Promień przewodów fazowych", 1010, "[m]"},
        {"Promień przewodów odgromowych", 1011, "[m]"},
        {"Odległość między punktami obliczeniowymi", 1012, "[m]"},
    };
    // Added last, so the four rows above keep their places whether or not it is there.
    if (form.bundles)
        lineRows.push_back({"Odstęp przewodów w wiązce", 1013, "[m]"});

    // Join takes lists, hence the braces that make a list of the single prompt and picture. The
    // tab order names 1013 for every form, so InTabOrder has to pass over an id that no control
    // has when bundles is false.
    return {
        .id = form.id,
        .width = form.width,
        .height = form.height,
        .caption = form.caption,
        .controls = InTabOrder(
            Join({
                {Prompt(form.prompt)},
                ConductorGroups({Margin, 20}, 1,
                                {
                                    {"Faza A", PhaseLabels, {{1001, 1002}}},
                                    {"Faza B", PhaseLabels, {{1003, 1004}}},
                                    {"Faza C", PhaseLabels, {{1005, 1006}}},
                                    {form.earthWireTitle, EarthWireLabels, {{1007, 1008}}},
                                }),
                {platform::Picture(form.picture, {column + (LineRowWidth - PictureWidth) / 2, Margin})},
                LineRows({column, Margin + form.pictureHeight + Margin}, lineRows),
                ResultButtons({right, form.height - Margin}),
            }),
            {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, input_form::ResultsButton,
             platform::IdOk}),
    };
}

}  // namespace

// The rows start at 7 + 62 + 7 = 76, and the fifth, 1013, at 76 + 4 × 16 = 140.
const platform::DialogTemplate Zadanie2 = Template({
    .id = 138,
    .width = 449,
    .height = 242,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 2",
    .prompt = "Dla słupa serii Y52 (jak na rysunku) wprowadź dane:",
    .picture = 181,
    .pictureHeight = 62,
    .earthWireTitle = "Przewód odgromowy - dane dla prawego toru",
    .bundles = true,
});

const platform::DialogTemplate Zadanie3 = Template({
    .id = 140,
    .width = 472,
    .height = 231,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 3",
    .prompt = "Dla słupa serii U45P (jak na rysunku) wprowadź dane:",
    .picture = 181,
    .pictureHeight = 62,
    .earthWireTitle = "Przewód odgromowy - dane dla prawego toru",
    .bundles = true,
});

// The taller sketch pushes the rows down to 7 + 101 + 7 = 115; with no bundle row the last of the
// four starts at 163.
const platform::DialogTemplate Zadanie4 = Template({
    .id = 142,
    .width = 443,
    .height = 236,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 4",
    .prompt = "Dla słupa serii S24S (jak na rysunku) wprowadź dane:",
    .picture = 182,
    .pictureHeight = 101,
    .earthWireTitle = "Przewód odgromowy",
    .bundles = false,
});

}  // namespace templates
