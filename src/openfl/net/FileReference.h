#pragma once
// A file the user picks in a dialog: browse() to open one, save() to write text to one.
// Both return at once; the outcome arrives later, on the game's loop, as an event:
// "select" (for a save, once the text is written), "cancel", or "ioError" (the dialog
// failed, or the write did). `name` and the full path (`__path` to scripts) are the chosen
// file's. One dialog at a time per reference: a second call while one is open is refused.
//
// The dialog itself is whatever the installed dialog runner shows; the UI kit installs one
// (the desktop's dialog when there is a desktop, else the game's own).
#include <functional>
#include <optional>
#include <string>

#include "lime/ui/FileDialog.h"
#include "openfl/events/EventDispatcher.h"

namespace openfl::net {

class FileReference : public events::EventDispatcher {
    LUMEN_OBJECT(FileReference)

    std::string name;
    std::string path;

    // `typeFilter`: a list of FileFilter; none offers every file. False while a dialog is open.
    bool browse(const runtime::Dynamic& typeFilter = nullptr);
    // Writes `data` as text to the file the user picks, proposing `defaultFileName`.
    void save(const runtime::Dynamic& data, const std::optional<std::string>& defaultFileName = std::nullopt);

    using Done = std::function<void(const lime::ui::FileDialogResult&)>;
    using DialogRunner = std::function<void(const lime::ui::FileDialogRequest&, Done)>;
    // Shows a dialog and calls `done` once, on the game's loop, when it closes.
    static DialogRunner& dialogRunner();

private:
    void start(const lime::ui::FileDialogRequest& request);
    void finish(const lime::ui::FileDialogResult& result);

    bool pending_ = false;
    bool saving_ = false;
    std::string text_;
};

}  // namespace openfl::net
