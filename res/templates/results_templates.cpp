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

// The own line's: 780 × 536 pixels, within a 1366 × 768 screen with a taskbar, and larger as the user
// makes it (the fields widen, the report grows down, the buttons keep to the right); the summary over the
// report, the buttons at the right; on the dialogs' own background, which the exercises' picture, drawn
// for their smaller window, would not cover.
DialogTemplate LineResultsTemplate()
{
    const ControlStyle sideways = ControlStyle::ScrollsSideways | ControlStyle::GrowsAcross;
    const ControlStyle right = ControlStyle::FollowsRightEdge;
    return {.id = 301,
            .width = 520,
            .height = 330,
            .caption = "WŁASNA LINIA - WYNIKI",
            .controls = {
                Text("Najważniejsze wyniki", {19, 8, 200, 10}),
                MultiLineEdit(results_dialog::SummaryField, {19, 20, 420, 96}, sideways | ControlStyle::ReadOnly),
                Text("Raport", {19, 124, 200, 10}),
                MultiLineEdit(results_dialog::ReportField, {19, 136, 420, 180}, sideways | ControlStyle::GrowsDown),
                DefaultPushButton(IdOk, "Powrót", {450, 20, 50, 14}, right),
                PushButton(results_dialog::SaveButton, "Zapisz", {450, 136, 50, 14}, right),
                PushButton(results_dialog::ChartButton, "Wykres", {450, 158, 50, 14}, right),
            },
            .resizable = true};
}

}  // namespace

const DialogTemplate Wyniki1 = ResultsTemplate(132, "ZADANIE 1 - WYNIKI");
const DialogTemplate Wyniki2 = ResultsTemplate(139, "ZADANIE 2 - WYNIKI");
const DialogTemplate Wyniki3 = ResultsTemplate(141, "ZADANIE 3 - WYNIKI");
const DialogTemplate Wyniki4 = ResultsTemplate(143, "ZADANIE 4 - WYNIKI");
const DialogTemplate LineResults = LineResultsTemplate();
const DialogTemplate Wyniki5 = ResultsTemplate(145, "ZADANIE 5 - WYNIKI");
const DialogTemplate Wyniki6 = ResultsTemplateWithButton3(149, "ZADANIE 6 - WYNIKI");

}  // namespace templates
