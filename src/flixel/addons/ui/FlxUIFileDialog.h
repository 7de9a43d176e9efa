#pragma once
// The game's own file dialog, for when there is no desktop dialog (see lime::ui::FileDialog):
// a modal panel over the screen listing a folder of the file system (folders first, then the
// files the filters allow), a file name field, Up, Open or Save, and Cancel. A press on a
// folder enters it, on a file puts its name in the field (a second press confirms); a typed
// name may also be a folder or a path. Enter confirms, Escape cancels. Saving over a file
// that exists asks for a second confirmation. While it is open the screen under it gets no
// mouse or keys.
//
// The dialog runs as a framework plugin and reports through `done` on the game's loop.
// FileReference's dialog runner is installed here: the desktop's dialog when available,
// else this one.
#include <filesystem>
#include <string>
#include <vector>

#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"
#include "flixel/ui/FlxButton.h"
#include "openfl/net/FileReference.h"

namespace flixel::addons::ui {

class FlxUIFileDialog : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUIFileDialog)
    static constexpr int32_t ROW_HEIGHT = 14;

    ~FlxUIFileDialog() override;
    static runtime::Ref<FlxUIFileDialog> show(const lime::ui::FileDialogRequest& request, openfl::net::FileReference::Done done);
    // The open dialog, or null.
    static FlxUIFileDialog* current() { return current_; }

    runtime::Ref<FlxUIInputText> nameField;
    runtime::Ref<text::FlxText> message;
    runtime::Ref<flixel::ui::FlxButton> upButton, confirmButton, cancelButton;

    const std::filesystem::path& folder() const { return folder_; }
    void enter(const std::filesystem::path& folder);
    // The names listed, folders ending in "/", in their order.
    std::vector<std::string> listed() const;
    // The screen position of the middle of listed row `index` (scrolled into view).
    void rowCentre(int32_t index, double& x, double& y);

    void update(double elapsed) override;
    void destroy() override;

private:
    struct Entry {
        std::string name;
        bool folder;
    };
    void build();
    void layoutRows();
    void confirm();
    void finish(const lime::ui::FileDialogResult& result);
    bool allowed(const std::filesystem::path& file) const;

    static FlxUIFileDialog* current_;
    lime::ui::FileDialogRequest request_;
    openfl::net::FileReference::Done done_;
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    std::vector<runtime::Ref<text::FlxText>> rows_;
    runtime::Ref<FlxSprite> highlight_;
    runtime::Ref<text::FlxText> folderText_;
    int32_t firstRow_ = 0;
    int32_t selected_ = -1;
    std::filesystem::path replacing_;  // an existing file a save must be confirmed again for
    double listX_ = 0, listY_ = 0, listWidth_ = 0;
};

}  // namespace flixel::addons::ui
