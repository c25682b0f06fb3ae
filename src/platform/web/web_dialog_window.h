#pragma once

#include <memory>
#include <vector>

#include "platform/dialog_window.h"
#include "platform/web/control_elements.h"
#include "platform/web/window_frame.h"

namespace platform {

class CanvasArea;

// The window of a dialog in the browser: a window of the page (web::WindowFrame) with the template's
// caption, the client area of its size in dialog units, the template's font, and the elements of every
// control, in tab order, where controls overlapping keep the earlier one on top. The close box and Esc
// raise Cancel; Enter presses the push button that has the focus, else the default button, else raises
// OK.
class WebDialogWindow final : public DialogWindow {
public:
    WebDialogWindow(web::EventLoop& loop, const DialogTemplate& dialogTemplate, const DialogAccessibleTexts& texts,
                    const std::vector<PaintHandler>& painters, CommandHandler command);
    ~WebDialogWindow() override;

    void RunModal() override;
    void Show() override;
    void End() override;
    std::string Text(std::size_t control) const override;
    void SetText(std::size_t control, std::string_view text) override;
    bool Checked(std::size_t control) const override;
    void SetChecked(std::size_t control, bool checked) override;
    void FocusFirstTabStop() override;
    void Focus(std::size_t control, bool selectAll) override;
    std::optional<std::size_t> FocusedControl() const override;
    std::string SelectedText(std::size_t control) const override;
    void Click(std::size_t control) override;
    void PressEnter() override;
    void PressEscape() override;
    void Close() override;
    void Invalidate(std::size_t control) override;
    Window* DrawingArea(std::size_t control) override;
    void SetAccessibleText(std::size_t control, const AccessibleText& text) override;
    void SetIcon(int picture) override;
    void AppendMenuSeparator() override;
    void AppendMenuEntry(std::string_view text, std::function<void()> command) override;

private:
    void CreateControls(const DialogAccessibleTexts& texts, const std::vector<PaintHandler>& painters);
    void ListenToKeys();
    bool IsUsable(std::size_t control) const;
    bool TakesFocus(std::size_t control) const;

    web::EventLoop& loop_;
    const DialogTemplate& template_;
    CommandHandler command_;
    web::WindowFrame frame_;
    std::vector<web::ControlElements> controls_;          // per template control
    std::vector<std::string> captions_;                    // per template control: its text, '&' included
    std::vector<std::unique_ptr<CanvasArea>> drawingAreas_;  // per template control: the area a painter draws, or null
    bool ended_ = false;
};

}  // namespace platform
