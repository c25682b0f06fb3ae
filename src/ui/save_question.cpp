/*
 * Runs a modal question and translates the id it ended with into a SaveAnswer; acting on it is
 * left to the caller.
 */
#include "ui/save_question.h"

#include "platform/dialog.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"

namespace {

class SaveQuestionDialog : public platform::Dialog {
public:
    SaveQuestionDialog() : Dialog(templates::SaveQuestion)
    {
        // Ends with the button's own id, which the switch on DoModal() tells from IdOk.
        OnCommand(templates::save_question::DiscardButton,
                  [this] { EndDialog(templates::save_question::DiscardButton); });
    }

private:
    bool OnInitDialog() override
    {
        SetIcon(ApplicationIcon);
        return true;
    }
};

}  // namespace

SaveAnswer AskToSaveChanges()
{
    SaveQuestionDialog question;
    switch (question.DoModal()) {
    case platform::IdOk:
        return SaveAnswer::Save;
    case templates::save_question::DiscardButton:
        return SaveAnswer::Discard;
    // Any other ending keeps the changes.
    default:
        return SaveAnswer::Cancel;
    }
}
