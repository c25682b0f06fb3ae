/*
 * Stands in for a toolkit's windows by keeping each dialog's texts, check marks and focus in
 * memory. Controls are addressed by their position in the template, and the same index serves the
 * template, the texts and the checks. A user's action first changes this state and then calls the
 * dialog's event handler directly, before the action returns. Questions to the user come back as
 * cancelled.
 */
#include "null_toolkit.h"

#include "platform/control_kinds.h"
#include "platform/printer.h"

namespace platform {
namespace {

class NullDialogWindow final : public DialogWindow {
public:
    NullDialogWindow(const DialogTemplate& dialogTemplate, Events events)
        : template_(dialogTemplate), events_(std::move(events)), checked_(dialogTemplate.controls.size(), false)
    {
        // One text for each control, so the indices match the template's. An edit field starts
        // empty, whatever text its template entry has.
        for (const Control& control : dialogTemplate.controls)
            texts_.emplace_back(IsEdit(control.kind) ? std::string_view() : control.text);
    }

    void RunModal() override {}
    void Show() override {}
    void End() override {}

    std::string Text(std::size_t control) const override { return texts_.at(control); }
    void SetText(std::size_t control, std::string_view text) override
    {
        texts_.at(control) = text;
        // The flag means that the whole text is selected, which no longer holds once a text is
        // replaced.
        selected_ = false;
    }
    bool Checked(std::size_t control) const override { return checked_.at(control); }
    void SetChecked(std::size_t control, bool checked) override { checked_.at(control) = checked; }

    void Focus(std::size_t control, FocusMove move) override
    {
        focus_ = control;
        // Moving the focus by other means than the pointer selects an edit field's whole text; a
        // button never has a selection.
        selected_ = move != FocusMove::Pointer && IsEdit(template_.controls.at(control).kind);
    }
    std::optional<std::size_t> FocusedControl() const override { return focus_; }
    std::string SelectedText(std::size_t control) const override
    {
        return selected_ && focus_ == control ? texts_.at(control) : std::string();
    }

    // A click on a radio button checks it and unchecks the others of its group, as in a real window.
    void Click(std::size_t control) override
    {
        // at() throws on a bad index. As checked_ is as long as the template's controls, the
        // unchecked accesses below are then in range.
        const ControlKind kind = template_.controls.at(control).kind;
        if (kind == ControlKind::CheckBox) {
            checked_[control] = !checked_[control];
        } else if (kind == ControlKind::RadioButton) {
            // With a group of 3, 4 and 5, a click on 4 leaves false, true, false.
            for (std::size_t member : RadioGroup(template_, control))
                checked_[member] = member == control;
        } else if (!IsPushButton(kind)) {
            // A control of another kind takes no click, and nothing is reported.
            return;
        }
        // Reported last, so that a handler asking Checked() sees the new state.
        events_.clicked(control);
    }
    void PressEnter() override { events_.key(Key::Enter); }
    void PressEscape() override { events_.key(Key::Escape); }
    void Close() override { events_.key(Key::CloseBox); }

    void SetShown(std::size_t, bool) override {}
    void SetMarked(std::size_t, bool) override {}
    void AcceptFileDrops() override {}
    void Invalidate(std::size_t) override {}
    Window* DrawingArea(std::size_t) override { return nullptr; }
    void SetAccessibleText(std::size_t, const AccessibleText&) override {}
    // A window without time: nothing comes between a change and the pause after it.
    void AfterQuiet(int, std::function<void()> task) override { task(); }
    void SetIcon(int) override {}
    void AppendMenuSeparator() override {}
    void AppendMenuEntry(std::string_view, std::function<void()>) override {}

private:
    // Held by reference: the template must outlive the window.
    const DialogTemplate& template_;
    Events events_;
    std::vector<std::string> texts_;
    std::vector<bool> checked_;
    // Empty until the first call of Focus; Click does not move it.
    std::optional<std::size_t> focus_;
    bool selected_ = false;  // the focused edit field's whole text
};

}  // namespace

std::unique_ptr<DialogWindow> NullToolkit::CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                              const DialogAccessibleTexts&,
                                                              const std::vector<DialogWindow::PaintHandler>&,
                                                              DialogWindow::Events events)
{
    return std::make_unique<NullDialogWindow>(dialogTemplate, std::move(events));
}

void NullToolkit::ShowMessageBox(std::string_view, std::string_view)
{
}

std::optional<std::filesystem::path> NullToolkit::AskSaveFileName(const SaveFileProposal&)
{
    return std::nullopt;
}

std::optional<std::filesystem::path> NullToolkit::AskOpenFileName(std::string_view, std::string_view,
                                                                   const std::filesystem::path&)
{
    return std::nullopt;
}

std::unique_ptr<Printer> NullToolkit::ChoosePrinter()
{
    return nullptr;
}

}  // namespace platform
