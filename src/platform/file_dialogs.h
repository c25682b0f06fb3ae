#pragma once

// The toolkit's file dialogs, through one seam: a test answers them itself with a script.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a save dialog proposes: the file's name (UTF-8, "raport.txt"), and the extension (".txt") added to
// a name the user typed without one; the kind of file (UTF-8, "Pliki linii") the files with that extension
// are offered as, beside all files; the folder it starts in, where there are folders. Each may be empty:
// no name proposed, no extension added, no filter, the toolkit's own folder.
struct SaveFileProposal {
    std::string name;
    std::string extension;
    std::string kind = {};
    std::filesystem::path folder = {};
};

// Asks the user for the name of a file to save into: the toolkit's save dialog, which proposes
// `proposal`'s name in its folder, offers its kind of file, adds its extension to a name without one, and
// asks before an existing file is replaced. Returns the path, or nothing when the user cancels or no
// toolkit is installed.
std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal = {});

// Asks the user for a file to open: the toolkit's open dialog, starting in `folder` (the toolkit's own
// where it is empty or there are no folders), offering the files whose names match `pattern` ("*.trasol")
// as `kind` ("Linie"), and all files. Returns a path the program can read, or nothing when the user
// cancels or no toolkit is installed.
std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                     const std::filesystem::path& folder = {});

// Lets a test answer every dialog of one kind (Save or Open) itself while the script object lives, with
// or without seeing the folder the dialog would start in; scripts nest, the innermost answers.
enum class FileDialogKind { Save, Open };

template <FileDialogKind kind>
class FileDialogScript {
public:
    using Answer = std::optional<std::filesystem::path>;

    explicit FileDialogScript(std::function<Answer()> answer)
        : FileDialogScript(std::function<Answer(const std::filesystem::path&)>(
              [answer = std::move(answer)](const std::filesystem::path&) { return answer(); }))
    {
    }
    explicit FileDialogScript(std::function<Answer(const std::filesystem::path& folder)> answer)
        : answer_(std::move(answer)), outer_(active)
    {
        active = this;
    }
    ~FileDialogScript() { active = outer_; }
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    // The innermost script's answer to a dialog starting in `folder`, or nothing when no script is
    // installed.
    static std::optional<Answer> AnswerFrom(const std::filesystem::path& folder)
    {
        if (!active)
            return std::nullopt;
        return active->answer_(folder);
    }

private:
    static inline FileDialogScript* active = nullptr;
    std::function<Answer(const std::filesystem::path&)> answer_;
    FileDialogScript* outer_;
};

using SaveFileScript = FileDialogScript<FileDialogKind::Save>;
using OpenFileScript = FileDialogScript<FileDialogKind::Open>;

}  // namespace platform
