#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The application's title: the program file's name without its extension ("trasol").
std::string ApplicationTitle();

// Shows `text` (UTF-8) in a message box with an OK button and the application's title as caption,
// and returns when the user has closed it. Without a toolkit (platform/dialog_window.h) the message
// goes to standard error instead.
void MessageBox(std::string_view text);

// Lets a test answer every message box itself while the script object lives; scripts nest, the
// innermost answers.
class MessageBoxScript {
public:
    explicit MessageBoxScript(std::function<void(std::string_view text)> answer);
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

private:
    friend void MessageBox(std::string_view text);
    std::function<void(std::string_view)> answer_;
    MessageBoxScript* outer_;
};

}  // namespace platform
