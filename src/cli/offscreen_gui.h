#pragma once

#include <memory>

#include <QtGlobal>

class QGuiApplication;

namespace cli {

// The Qt start-up that drawing a chart needs, for as long as this object lives. It runs on Qt's
// offscreen platform unless the caller chose a platform, so no display is needed. QGuiApplication takes
// on the user's locale; LC_NUMERIC goes back to "C" so that numbers keep their full stop. Of Qt's
// messages only errors reach standard error.
class OffscreenGui {
public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    // QGuiApplication keeps references to its argc and argv.
    int argc_ = 1;
    char name_[11] = "trasol-cli";
    char* argv_[2] = {name_, nullptr};
    QtMessageHandler previousHandler_;
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace cli
