#pragma once

#include <string>

#include "platform/dialog.h"

namespace platform::web {

// Asks for the name a saved file is downloaded under, in a field that starts empty. OK (and Enter,
// which presses it) takes the name typed; with an empty field it waits for a name. Cancel, Esc and the
// close box cancel.
class FileNameDialog final : public Dialog {
public:
    FileNameDialog();

    // The name typed, UTF-8, once the dialog has ended with IdOk.
    const std::string& Name() const { return name_; }

protected:
    void OnOK() override;

private:
    std::string name_;
};

}  // namespace platform::web
