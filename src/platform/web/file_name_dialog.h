#pragma once

#include <string>

#include "platform/dialog.h"
#include "platform/file_dialogs.h"

namespace platform::web {

// Asks for the name a saved file is downloaded under, in a field that starts with the proposed name,
// selected, so that typing replaces it. OK (and Enter, which presses it) takes the name typed, with the
// proposal's extension added when it has none; an empty field is refused with a message saying so, the
// focus back in the field. Cancel, Esc and the close box cancel.
class FileNameDialog final : public Dialog {
public:
    explicit FileNameDialog(SaveFileProposal proposal);

    // The name taken, UTF-8, once the dialog has ended with IdOk.
    const std::string& Name() const { return name_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    SaveFileProposal proposal_;
    std::string name_;
};

}  // namespace platform::web
