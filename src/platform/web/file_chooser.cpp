/*
 * Makes a blocking call of the browser's chooser: two listeners on a new layer record the answer
 * while a nested Run() waits for either of them.
 */
#include "platform/web/file_chooser.h"

#include <string>

#include "platform/web/page.h"
#include "platform/web/page_functions.h"

namespace platform::web {
namespace {

// A name pattern "*.<extension>" as the chooser's accept list, ".<extension>"; any other offers all files.
std::string AcceptList(std::string_view pattern)
{
    return pattern.starts_with("*.") ? std::string(pattern.substr(1)) : std::string();
}

}  // namespace

std::optional<std::filesystem::path> ChooseFile(EventLoop& loop, std::string_view pattern)
{
    std::optional<std::filesystem::path> chosen;
    bool answered = false;
    const int layer = loop.OpenLayer();
    const int onChosen = loop.AddListener(layer, [&] {
        chosen = EventPath();
        answered = true;
    });
    const int onCancelled = loop.AddListener(layer, [&] { answered = true; });
    trasol_page_choose_file(AcceptList(pattern).c_str(), onChosen, onCancelled);
    loop.Run([&] { return answered; });
    // The listeners refer to this function's locals, so they must go with the layer before it
    // returns.
    loop.CloseLayer(layer);
    return chosen;
}

}  // namespace platform::web
