#pragma once

// The seam between trasol-cli and its chart module, the one part of the program that needs Qt: trasol-cli
// opens the module when the first chart is asked for, so that a run without charts loads nothing of Qt.
// Both sides are built from this header in the same build.

#include <functional>

#include "cli/chart_format.h"
#include "cli/pending_bytes.h"
#include "platform/device.h"

class CWykres;

namespace cli {

// A picture other than a chart, drawn by a function on a device of width × height pixels in the text
// mapping mode (a field map).
using Picture = std::function<void(platform::Device& device, int width, int height)>;

// Draws charts into the bytes of their files, on Qt's offscreen application, which lives as long as this
// object does.
class ChartDrawer {
public:
    virtual ~ChartDrawer() = default;

    // As ChartFileBytes.
    virtual PendingBytes FileBytes(CWykres& chart, ChartFormat format) = 0;

    // As PictureFileBytes.
    virtual PendingBytes PictureBytes(const Picture& picture, ChartFormat format) = 0;
};

// The function the module exports: a new drawer, which the caller owns. Qt starts in it.
using OpenChartDrawer = ChartDrawer* (*)();
inline constexpr const char* OpenChartDrawerSymbol = "trasol_cli_open_chart_drawer";

}  // namespace cli
