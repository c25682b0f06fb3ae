#pragma once

#include <memory>
#include <vector>

#include "platform/dialog_window.h"
#include "platform/web/standard_control.h"
#include "platform/web/window_frame.h"

namespace platform {

class DrawingSurface;

// The window of a dialog in the browser: a window of the page (web::WindowFrame) with the template's
// caption, the client area of its size in dialog units, the template's font, and the elements of every
// control, in tab order, where controls overlapping keep the earlier one on top. Clicks, edits, the arrow
// keys a control leaves to the dialog, the pointer over a drawn frame, dropped files, Enter, Esc and the
// close box are reported to the dialog, which acts on them.
class WebDialogWindow final : public DialogWindow {
public:
    // `menuIcon` is the picture that stands for the window menu on the caption bar.
    WebDialogWindow(web::EventLoop& loop, int menuIcon, const DialogTemplate& dialogTemplate,
                    const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters, Events events);
    ~WebDialogWindow() override;

    void RunModal() override;
    void Show() override;
    void End() override;
    std::string Text(std::size_t control) const override;
    void SetText(std::size_t control, std::string_view text) override;
    bool Checked(std::size_t control) const override;
    void SetChecked(std::size_t control, bool checked) override;
    void Focus(std::size_t control, FocusMove move) override;
    std::optional<std::size_t> FocusedControl() const override;
    std::string SelectedText(std::size_t control) const override;
    void Click(std::size_t control) override;
    void PressEnter() override;
    void PressEscape() override;
    void Close() override;
    void SetShown(std::size_t control, bool shown) override;
    void SetMarked(std::size_t control, bool marked) override;
    void AcceptFileDrops() override;
    void Invalidate(std::size_t control) override;
    Window* DrawingArea(std::size_t control) override;
    void SetAccessibleText(std::size_t control, const AccessibleText& text) override;
    void AfterQuiet(int milliseconds, std::function<void()> task) override;
    void SetIcon(int picture) override;
    void AppendMenuSeparator() override;
    void AppendMenuEntry(std::string_view text, std::function<void()> command) override;

private:
    void CreateControls(const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters);
    void ListenToControl(std::size_t i, const web::ControlElements& elements, const DrawingSurface* area);
    void ShowHand(const DrawingSurface& area, std::size_t control, web::CanvasPoint point, bool held) const;
    void ListenToKeys();
    // The controls placed for a client area of `clientSize`.
    void PlaceControls(web::WindowFrame::Size clientSize);

    web::EventLoop& loop_;
    const DialogTemplate& template_;
    Events events_;
    web::WindowFrame frame_;
    std::vector<web::ControlElements> controls_;  // per template control
    std::vector<std::string> captions_;           // per template control: its text, '&' included
    // Per template control: the area a painter draws, or null.
    std::vector<std::unique_ptr<DrawingSurface>> drawingAreas_;
    bool ended_ = false;
};

}  // namespace platform
