#pragma once

// A chart as a file: PNG and SVG at the size the chart is laid out for, PDF as "Drukuj" prints it on an A4
// page.
// Drawing needs a QGuiApplication (see OffscreenGui).

#include "cli/chart_drawer.h"
#include "cli/chart_format.h"
#include "cli/pending_bytes.h"

class CWykres;

namespace cli {

// The file's bytes: a PNG or SVG of CWykres's nominal size, or a one-page A4 PDF scaled from that size;
// nothing when Qt could not produce them. The chart is drawn before this returns, so it may change or go
// at once; a PNG is compressed on a thread of its own, while the caller goes on.
PendingBytes ChartFileBytes(CWykres& chart, ChartFormat format);

// A picture's file, at the chart's size and as the chart's would be: PNG and SVG of CWykres's nominal
// size, PDF on an A4 page across its printable width in the chart's proportions. The picture is drawn before this returns.
PendingBytes PictureFileBytes(const Picture& picture, ChartFormat format);

}  // namespace cli
