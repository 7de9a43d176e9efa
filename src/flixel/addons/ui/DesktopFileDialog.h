#pragma once
// Runs the desktop's file dialog (lime's, a child process) as a framework plugin: it looks
// for the outcome once a frame, hands it to `done` on the game's loop, and then removes
// itself.
#include <memory>

#include "flixel/FlxBasic.h"
#include "lime/ui/FileDialog.h"
#include "openfl/net/FileReference.h"

namespace flixel::addons::ui {

class DesktopFileDialog : public FlxBasic {
    LUMEN_OBJECT(DesktopFileDialog)
    static void show(const lime::ui::FileDialogRequest& request, openfl::net::FileReference::Done done);

    void update(double elapsed) override;
    void destroy() override;

private:
    std::unique_ptr<lime::ui::FileDialog> dialog_;
    openfl::net::FileReference::Done done_;
};

}  // namespace flixel::addons::ui
