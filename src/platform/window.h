#pragma once

namespace platform {

// The on-screen window a self-drawn control paints into while its dialog is shown.
class Window {
public:
    virtual ~Window() = default;

    // The client area in pixels.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Asks for the whole client area to be erased and painted again.
    virtual void Invalidate() = 0;
};

}  // namespace platform
