// The six results dialogs: one layout, with the hidden button 1003 in exercise 6's.

#include "templates/dialog_templates.h"

namespace templates {
namespace {

using namespace platform;

std::vector<Control> ResultsControls()
{
    return {
        DefaultPushButton(IdOk, "Powrót", {267, 24, 50, 14}),
        MultiLineEdit(results_dialog::ReportField, {19, 24, 237, 141}),
        PushButton(results_dialog::SaveButton, "Zapisz", {267, 57, 50, 14}),
        PushButton(results_dialog::ChartButton, "Wykres", {267, 110, 50, 14}),
        Picture(188, {0, 0, 20, 20}),
    };
}

DialogTemplate ResultsTemplate(int id, std::string_view caption)
{
    return {.id = id, .width = 330, .height = 190, .caption = caption, .controls = ResultsControls()};
}

// Exercise 6's results open the operating-states chart with 1003, which nothing ever shows or enables.
DialogTemplate ResultsTemplateWithButton3(int id, std::string_view caption)
{
    DialogTemplate results = ResultsTemplate(id, caption);
    results.controls.push_back(PushButton(results_dialog::StatesChartButton, "Button3", {269, 142, 50, 14},
                                          ControlStyle::Hidden | ControlStyle::Disabled));
    return results;
}

}  // namespace

const DialogTemplate Wyniki1 = ResultsTemplate(132, "ZADANIE 1 - WYNIKI");
const DialogTemplate Wyniki2 = ResultsTemplate(139, "ZADANIE 2 - WYNIKI");
const DialogTemplate Wyniki3 = ResultsTemplate(141, "ZADANIE 3 - WYNIKI");
const DialogTemplate Wyniki4 = ResultsTemplate(143, "ZADANIE 4 - WYNIKI");
const DialogTemplate LineResults = ResultsTemplate(301, "WŁASNA LINIA - WYNIKI");
const DialogTemplate Wyniki5 = ResultsTemplate(145, "ZADANIE 5 - WYNIKI");
const DialogTemplate Wyniki6 = ResultsTemplateWithButton3(149, "ZADANIE 6 - WYNIKI");

}  // namespace templates
