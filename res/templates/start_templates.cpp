// The intro, its About box and the exercise selection.

#include "templates/dialog_templates.h"

namespace templates {

using namespace platform;

// Fixed descriptions of three dialogs, each with its controls placed by hand in dialog units.
// Nothing is computed from the dialog's size, so a change of width or height means moving the
// controls too.
const DialogTemplate About = {
    .id = 100,
    .width = 235,
    .height = 55,
    .caption = "About Trasol",
    .controls = {
        Icon(128, {11, 17, 20, 20}),
        Text("Trasol Version 1.0", {40, 10, 119, 8}),
        Text("Pole elektryczne pod liniami WN", {40, 25, 119, 8}),
        DefaultPushButton(IdOk, "OK", {178, 7, 50, 14}),
    }};

// The one button has its own id and is not a default button, unlike the IdOk buttons of the other
// two dialogs.
const DialogTemplate Intro = {
    .id = 102,
    .width = 389,
    .height = 279,
    .caption = "Trasol",  // not shown: no title bar
    .frame = DialogFrame::Popup,
    .controls = {
        PushButton(intro::EnterButton, "WEJŚCIE", {170, 245, 50, 14}),
        Picture(187, {0, 0, 0, 0}),
    }};

// Each picture is followed by the button that belongs to it, and the two are placed separately: a
// picture that moves needs its button moved by the same amount. Exercise 2's button, at 165,
// stands 33 units in from its picture's left edge at 132. The default button carries IdOk, so here
// Enter means leaving, not choosing an exercise.
const DialogTemplate WyborZadania = {
    .id = 130,
    .width = 378,
    .height = 330,
    .caption = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - WYBÓR ZADANIA",
    .controls = {
        Picture(136, {8, 8, 0, 0}),  // tower M52
        PushButton(exercise_selection::Exercise1Button, "Zadanie 1", {39, 140, 50, 14}),
        Picture(133, {132, 8, 0, 0}),  // Y52
        PushButton(exercise_selection::Exercise2Button, "Zadanie 2", {165, 140, 50, 14}),
        Picture(135, {257, 8, 0, 0}),  // U45P
        PushButton(exercise_selection::Exercise3Button, "Zadanie 3", {292, 140, 50, 14}),
        Picture(137, {8, 168, 0, 0}),  // S24S
        PushButton(exercise_selection::Exercise4Button, "Zadanie 4", {23, 302, 50, 14}),
        Picture(176, {111, 168, 0, 0}),  // D24S
        PushButton(exercise_selection::Exercise5Button, "Zadanie 5", {128, 302, 50, 14}),
        Picture(177, {216, 168, 0, 0}),  // M52 with two lines
        PushButton(exercise_selection::Exercise6Button, "Zadanie6", {231, 302, 50, 14}),
        DefaultPushButton(IdOk, "WYJŚCIE", {313, 233, 50, 14}),
        Picture(188, {0, 0, 0, 0}),  // the dark-blue background
    }};

}  // namespace templates
