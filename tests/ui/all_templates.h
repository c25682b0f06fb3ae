#pragma once

// Every dialog template of the program, for the tests that go through them all.

#include "platform/web/browser_boxes.h"
#include "templates/dialog_templates.h"

inline const platform::DialogTemplate* const AllTemplates[] = {
    &templates::About,    &templates::Intro,    &templates::WyborZadania, &templates::Zadanie1,
    &templates::Zadanie2, &templates::Zadanie3, &templates::Zadanie4,     &templates::Zadanie5,
    &templates::Zadanie6, &templates::Wariant1, &templates::Wariant5,     &templates::Wariant6,
    &templates::Wyniki1,  &templates::Wyniki2,  &templates::Wyniki3,      &templates::Wyniki4,
    &templates::Wyniki5,  &templates::Wyniki6,  &templates::Wykres1,      &templates::Wykres2,
    &templates::Wykres3,  &templates::Wykres4,  &templates::Wykres5,      &templates::Wykres6,
    &templates::Wykres7,  &platform::web::FileNameBox, &templates::SaveQuestion,
};

// The own line's dialogs, whose fields the editor names itself as their rows and columns change.
inline const platform::DialogTemplate* const OwnLineTemplates[] = {
    &templates::LineEditor,
    &templates::LineResults,
    &templates::LineChart,
};
