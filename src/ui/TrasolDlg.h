#pragma once

#include <filesystem>
#include <optional>

#include "platform/dialog.h"
#include "ui/wyborzadaniaDlg.h"

// The About box.
class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();
};

// The intro: the title picture and "WEJŚCIE", which leads to the exercise selection. Constructing it builds
// the whole tree of the program's dialogs, which lives as long as the intro object.
class CTrasolDlg : public platform::Dialog {
public:
    CTrasolDlg();

    // Opens the own line's editor at once, without the intro, with `file` read into it if one is given, as
    // a double-clicked line file asks; the exercise selection follows it, and then the program ends.
    void StartInLineEditor(const std::optional<std::filesystem::path>& file);

protected:
    // The intro built from another template: one with a title bar gets the About entry in its system
    // menu, which the intro's own template, without a title bar, cannot have.
    explicit CTrasolDlg(const platform::DialogTemplate& dialogTemplate);

private:
    bool OnInitDialog() override;
    void Enter();
    void ShowAbout();

    CWyborZadaniaDlg exerciseSelection_;
};
