#pragma once

#include <memory>

#include "cli/chart_drawer.h"
#include "cli/chart_format.h"
#include "cli/complaint.h"
#include "cli/pending_bytes.h"

class CWykres;

namespace cli {

// Charts drawn into the bytes of their files by trasol-cli's chart module, which is opened, and Qt
// started, with the first chart; both then serve every later chart until this object goes. A run
// without charts loads nothing of Qt.
class ChartExport {
public:
    // `complain` hears why no chart can be drawn, once, when the module cannot be opened.
    explicit ChartExport(Complaint complain);
    ~ChartExport();
    ChartExport(const ChartExport&) = delete;
    ChartExport& operator=(const ChartExport&) = delete;

    // As ChartFileBytes; nothing when the module cannot be opened.
    PendingBytes FileBytes(CWykres& chart, ChartFormat format);
    // As PictureFileBytes; nothing when the module cannot be opened.
    PendingBytes PictureBytes(const Picture& picture, ChartFormat format);

private:
    void OpenModule();

    Complaint complain_;
    std::unique_ptr<ChartDrawer> drawer_;
    bool opened_ = false;
};

}  // namespace cli
