// The line-file reader against what it promises:
//
//   Any bytes give either a line or the reasons the file was refused, each one line beginning with the
//   file's name, a line and a column. A line it gives passes CheckLine (so it has 1 to 120 wires), can be
//   computed and reported, and written as a line file reads back as the same line.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_support.h"
#include "line/line_check.h"
#include "line/line_computation.h"
#include "line/line_file.h"
#include "line/line_report.h"
#include "line/line_wires.h"

namespace {

using fuzzing::Require;

bool IsReason(const std::string& reason)
{
    const std::string_view prefix = "fuzz.trasol:";
    if (!reason.starts_with(prefix) || reason.find('\n') != std::string::npos)
        return false;
    // LINE:COLUMN: after the name, both numbers of at least one digit.
    std::size_t at = prefix.size();
    for (int number = 0; number < 2; ++number) {
        const std::size_t digits = reason.find_first_not_of("0123456789", at);
        if (digits == at || digits == std::string::npos || reason[digits] != ':')
            return false;
        at = digits + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const line::LineFileResult read = line::ParseLineFile(text, "fuzz.trasol");
    if (const auto* reasons = std::get_if<std::vector<std::string>>(&read)) {
        Require(!reasons->empty(), "a refused file comes with no reason");
        for (const std::string& reason : *reasons)
            Require(IsReason(reason), "a reason does not name the file, a line and a column");
        return 0;
    }
    const line::Line& line = std::get<line::Line>(read);
    Require(line::CheckLine(line).empty(), "a line read passes not its own check");
    const std::int64_t wires = line::WireCount(line);
    Require(wires >= 3 && wires <= line::MaxWires, "a line read has a number of wires the engine cannot take");
    const line::LineCase computed = line::ComputeLine(line);
    Require(static_cast<std::int64_t>(computed.q.size()) == wires, "not every wire of the line has a charge");
    Require(!line::LineReport(line, computed).empty(), "no report");
    const line::LineFileResult again = line::ParseLineFile(line::LineFileText(line), "fuzz.trasol");
    Require(std::holds_alternative<line::Line>(again) && std::get<line::Line>(again) == line,
            "the line written does not read back as the same line");
    return 0;
}
