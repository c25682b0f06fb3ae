#pragma once

#include <functional>
#include <string>

namespace cli {

// Says what went wrong on a line of standard error of its own: "trasol-cli: <message>", with the
// message's control characters escaped.
void Complain(const std::string& message);

// Takes one problem, a line without the program's name, wherever the caller sends it.
using Complaint = std::function<void(const std::string& message)>;

}  // namespace cli
