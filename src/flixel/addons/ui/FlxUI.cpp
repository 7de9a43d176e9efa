/*
 * Routes widget events to the current state and draws a page in two passes, so that open drop-down
 * lists end up on top. Both passes depend on the listDrawnByParent flag each menu reads in its own
 * draw().
 */
#include "flixel/addons/ui/FlxUI.h"

#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIState.h"

namespace flixel::addons::ui {

FlxUI::FlxUI(const runtime::Dynamic&, const runtime::Dynamic&) {}

void FlxUI::event(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data, const runtime::Dynamic& params) {
    // The reference keeps the state alive while its handler runs. A state that is no FlxUIState
    // drops the event.
    runtime::Ref<FlxState> state = FlxG::state();
    if (auto* ui = dynamic_cast<FlxUIState*>(state.get())) ui->getEvent(name, sender, data, params);
}

void FlxUI::draw() {
    // Only direct members are looked at; a menu inside a nested group draws its own list.
    std::vector<FlxUIDropDownMenu*> menus;
    for (const auto& member : members())
        if (auto* menu = dynamic_cast<FlxUIDropDownMenu*>(member.get())) menus.push_back(menu);
    for (auto* menu : menus) menu->listDrawnByParent = true;
    FlxSpriteGroup::draw();
    for (auto* menu : menus) {
        menu->listDrawnByParent = false;
        // drawList() checks the menu's own visibility, not the page's, so a hidden page is tested
        // here.
        if (visible) menu->drawList();
    }
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUI, "flixel.addons.ui.FlxUI", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUI;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.var<&FlxUI::name>("name");
    b.staticMethod<&FlxUI::event>("event", {nullptr});
    b.method<&FlxUI::draw>("draw");
}
