#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "cli/chart_format.h"

class CWykres;

namespace cli {

class OffscreenGui;

// Charts drawn into the bytes of their files. Drawing needs Qt's offscreen application: it starts with the
// first chart and serves every later one until this object goes, so a run without charts never starts Qt.
class ChartExport {
public:
    ChartExport();
    ~ChartExport();
    ChartExport(const ChartExport&) = delete;
    ChartExport& operator=(const ChartExport&) = delete;

    // As ChartFileBytes.
    std::future<std::optional<std::string>> FileBytes(CWykres& chart, ChartFormat format);

private:
    std::unique_ptr<OffscreenGui> gui_;
};

}  // namespace cli
