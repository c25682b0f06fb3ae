#pragma once

// For the editor's tests whose point lies elsewhere than in keeping unsaved work: a modal script that
// answers the question asked before a changed line is given up with "Nie zapisuj", and hands every other
// run to `script`.

#include <functional>
#include <utility>

#include "platform/modal_run.h"
#include "templates/dialog_templates.h"

inline std::function<void(platform::ModalRun&)> GivingUpChanges(std::function<void(platform::ModalRun&)> script)
{
    return [script = std::move(script)](platform::ModalRun& run) {
        if (run.TemplateId() == templates::save_question::TemplateId)
            run.Click(templates::save_question::DiscardButton);
        else
            script(run);
    };
}
