#pragma once

#include <string>

#include "platform/dialog.h"

namespace platform::web {

// Asks for the name a saved file is downloaded under, in a field that starts with the name proposed
// (UTF-8; empty for none), all of it selected. OK (and Enter, which presses it) takes the name typed;
// with an empty field it waits for a name. Cancel, Esc and the close box cancel.
class FileNameDialog final : public Dialog {
public:
    explicit FileNameDialog(std::string proposed);

    // The name typed, UTF-8, once the dialog has ended with IdOk.
    const std::string& Name() const { return name_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string proposed_;
    std::string name_;
};

}  // namespace platform::web
