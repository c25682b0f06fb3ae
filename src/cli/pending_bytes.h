#pragma once

#include <future>
#include <optional>
#include <string>

namespace cli {

// The bytes of a file, there already or still being made; nothing when they could not be made.
using PendingBytes = std::future<std::optional<std::string>>;

inline PendingBytes ReadyBytes(std::optional<std::string> bytes)
{
    std::promise<std::optional<std::string>> ready;
    ready.set_value(std::move(bytes));
    return ready.get_future();
}

}  // namespace cli
