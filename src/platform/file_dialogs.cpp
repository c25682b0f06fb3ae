/*
 * Puts each file question to a test's script first, and to the installed toolkit only when there
 * is no script.
 */
#include "platform/file_dialogs.h"

#include "platform/dialog_window.h"

namespace platform {

std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal)
{
    // The outer optional tells whether a script is installed, so a scripted cancel, an empty inner
    // one, also returns here.
    if (auto scripted = SaveFileScript::AnswerFrom(proposal.folder))
        return *scripted;
    Toolkit* toolkit = CurrentToolkit();
    return toolkit ? toolkit->AskSaveFileName(proposal) : std::nullopt;
}

std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                     const std::filesystem::path& folder)
{
    // Each dialog kind has its own `active` script, so one installed for saving is not asked here.
    if (auto scripted = OpenFileScript::AnswerFrom(folder))
        return *scripted;
    Toolkit* toolkit = CurrentToolkit();
    return toolkit ? toolkit->AskOpenFileName(kind, pattern, folder) : std::nullopt;
}

}  // namespace platform
