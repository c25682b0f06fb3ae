/*
 * Turns the result of a save into silence or one of two messages; a partly written file is
 * reported like a failed write.
 */
#include "ui/save_outcome.h"

#include "platform/message_box.h"

void ShowSaveOutcome(engine::SaveOutcome outcome)
{
    switch (outcome) {
    case engine::SaveOutcome::Saved:
        break;
    case engine::SaveOutcome::NotWritable:
    case engine::SaveOutcome::CannotOpen:
        platform::MessageBox("Nie mozna otworzyc pliku");
        break;
    case engine::SaveOutcome::WriteFailed:
    case engine::SaveOutcome::WrittenInPart:
        platform::MessageBox("Nie mozna zapisac pliku");
        break;
    }
}
