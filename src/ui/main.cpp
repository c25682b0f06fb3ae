// trasol: the electric field under high-voltage overhead lines, six exercises for teaching.

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "engine/heap_reuse.h"
#include "platform/application.h"
#include "ui/Trasol.h"
#include "ui/start_arguments.h"

namespace {

CTrasolApp theApp;

}  // namespace

int main(int argc, char* argv[])
{
    engine::ReuseHeapForComputations();
    const platform::Application application(argc, argv, ApplicationIcon);
    // Qt has taken its own options out of the command line; what is left is the program's.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::variant<StartArguments, std::string> start = ParseStartArguments(arguments);
    if (const auto* refusal = std::get_if<std::string>(&start)) {
        std::fputs(refusal->c_str(), stderr);
        return ExitWrongArguments;
    }
    // The program is the intro's modal run: start-up returns when it has ended.
    theApp.InitInstance(std::get<StartArguments>(start));
    return 0;
}
