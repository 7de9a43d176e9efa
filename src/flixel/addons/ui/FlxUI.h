#pragma once
// A group of widgets: one page of a tab menu, tied to its tab by `name`. It draws the open
// list of any drop-down among its members after all of them, so a list opened downwards
// covers the widgets below it whatever their order.
//
// Widgets report what the user did through FlxUI::event, which hands it to the current
// state's getEvent when that state is a UI state.
#include <string>

#include "flixel/group/FlxSpriteGroup.h"

namespace flixel::addons::ui {

class FlxUI : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUI)
    // A layout description and the parent to report to are taken for the callers' sake: the
    // kit builds no layouts from data, and events go to the current state directly.
    explicit FlxUI(const runtime::Dynamic& data = nullptr, const runtime::Dynamic& superIndex = nullptr);

    std::string name;

    static void event(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                      const runtime::Dynamic& params = nullptr);

    void draw() override;
};

}  // namespace flixel::addons::ui
