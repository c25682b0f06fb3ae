// The exercises' input forms, so far with their size, caption and "Powrót"; exercise 2's form also has
// its thirteen numeric fields, 1001 to 1013, in one column.

#include "templates/dialog_templates.h"

namespace templates {
namespace {

using namespace platform;

// "Powrót" at the bottom right corner of a form `width` × `height`.
Control ReturnButton(int width, int height)
{
    return DefaultPushButton(IdOk, "Powrót", {width - 70, height - 26, 50, 14});
}

std::vector<Control> Zadanie2Controls()
{
    std::vector<Control> controls;
    for (int field = 0; field < 13; ++field)
        controls.push_back(Edit(1001 + field, {150, 18 + 16 * field, 60, 13}));
    controls.push_back(ReturnButton(449, 242));
    return controls;
}

}  // namespace

const DialogTemplate Zadanie1 = {
    .id = 131, .width = 452, .height = 258,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 1",
    .controls = {ReturnButton(452, 258)}};

const DialogTemplate Zadanie2 = {
    .id = 138, .width = 449, .height = 242,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 2",
    .controls = Zadanie2Controls()};

const DialogTemplate Zadanie3 = {
    .id = 140, .width = 472, .height = 231,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 3",
    .controls = {ReturnButton(472, 231)}};

const DialogTemplate Zadanie4 = {
    .id = 142, .width = 443, .height = 236,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 4",
    .controls = {ReturnButton(443, 236)}};

const DialogTemplate Zadanie5 = {
    .id = 144, .width = 470, .height = 258,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 5",
    .controls = {ReturnButton(470, 258)}};

const DialogTemplate Zadanie6 = {
    .id = 148, .width = 515, .height = 311,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ZADANIE 6",
    .controls = {ReturnButton(515, 311)}};

}  // namespace templates
