// The question asked before a line with unsaved changes is given up.

#include "templates/dialog_templates.h"

namespace templates {

using namespace platform;

const DialogTemplate SaveQuestion = {
    .id = 303,
    .width = 212,
    .height = 52,
    .caption = "WŁASNA LINIA - NIEZAPISANE ZMIANY",
    .controls = {
        Text("Zmiany w linii nie są zapisane. Zapisać je?", {7, 9, 198, 8}),
        DefaultPushButton(IdOk, "Zapisz", {44, 31, 50, 14}),
        PushButton(save_question::DiscardButton, "Nie zapisuj", {98, 31, 55, 14}),
        PushButton(IdCancel, "Anuluj", {157, 31, 48, 14}),
    }};

}  // namespace templates
