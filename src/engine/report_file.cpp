#include "engine/report_file.h"

#include <cstdio>

namespace engine {

SaveOutcome SaveReportFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return SaveOutcome::CannotOpen;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace engine
