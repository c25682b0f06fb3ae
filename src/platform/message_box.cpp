/*
 * Hands a message to the innermost script, else to the current toolkit, else to standard error.
 */
#include "platform/message_box.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dialog_window.h"

namespace platform {
namespace {

// The innermost script; each one keeps the script it replaced in outer_, so they must be destroyed
// in reverse order of creation.
MessageBoxScript* activeScript = nullptr;

}  // namespace

std::string ApplicationTitle()
{
    std::string name = program_invocation_short_name;
    // Cuts at the last dot only, so "a.b.exe" gives "a.b"; a name whose only dot comes first stays
    // whole rather than becoming empty.
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

MessageBoxScript::MessageBoxScript(std::function<void(std::string_view)> answer)
    : answer_(std::move(answer)), outer_(activeScript)
{
    activeScript = this;
}

MessageBoxScript::~MessageBoxScript()
{
    activeScript = outer_;
}

void MessageBox(std::string_view text)
{
    if (activeScript) {
        activeScript->answer_(text);
        return;
    }
    const std::string title = ApplicationTitle();
    if (Toolkit* toolkit = CurrentToolkit())
        toolkit->ShowMessageBox(title, text);
    else
        std::fprintf(stderr, "%s: %.*s\n", title.c_str(), static_cast<int>(text.size()), text.data());
}

}  // namespace platform
