#pragma once

// The seam between trasol-cli and its chart module, the one part of the program that needs Qt: trasol-cli
// opens the module when the first chart is asked for, so that a run without charts loads nothing of Qt.
// Both sides are built from this header in the same build.

#include "cli/chart_format.h"
#include "cli/pending_bytes.h"

class CWykres;

namespace cli {

// Draws charts into the bytes of their files, on Qt's offscreen application, which lives as long as this
// object does.
class ChartDrawer {
public:
    virtual ~ChartDrawer() = default;

    // As ChartFileBytes.
    virtual PendingBytes FileBytes(CWykres& chart, ChartFormat format) = 0;
};

// The function the module exports: a new drawer, which the caller owns. Qt starts in it.
using OpenChartDrawer = ChartDrawer* (*)();
inline constexpr const char* OpenChartDrawerSymbol = "trasol_cli_open_chart_drawer";

}  // namespace cli
