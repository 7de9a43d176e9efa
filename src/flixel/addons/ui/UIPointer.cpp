/*
 * Answers widgets' pointer questions from FlxG's mouse, the object's camera and the open drop-down
 * lists. With the mouse absent or disabled, the hit and button tests are false.
 */
#include "flixel/addons/ui/UIPointer.h"

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/input/mouse/FlxMouse.h"

namespace flixel::addons::ui::pointer {

bool over(const runtime::Ref<FlxObject>& object, const FlxBasic* owner) {
    auto* mouse = FlxG::mouse();
    if (!mouse || !mouse->enabled || !object || !object->visible) return false;
    if (!mouse->overlaps(runtime::Ref<FlxBasic>(object.get()), nullptr)) return false;
    return !FlxUIDropDownMenu::openListUnderPointer(owner);
}

double localX(FlxObject& object) {
    auto* mouse = FlxG::mouse();
    const auto& cameras = object.getCameras();
    if (!mouse || cameras.empty() || !cameras[0]) return 0;
    auto screen = mouse->getScreenPosition(cameras[0], nullptr);
    // The left edge on screen is x less the scroll times the scroll factor: x 300, scroll 100 and
    // factor 0.5 give 250, so a pointer at 270 yields 20.
    return screen->x - (object.x - cameras[0]->scroll().x * object.scrollFactor().x);
}

bool justPressed() {
    auto* mouse = FlxG::mouse();
    return mouse && mouse->enabled && mouse->get_justPressed();
}

bool justReleased() {
    auto* mouse = FlxG::mouse();
    return mouse && mouse->enabled && mouse->get_justReleased();
}

bool pressed() {
    auto* mouse = FlxG::mouse();
    return mouse && mouse->enabled && mouse->get_pressed();
}

}  // namespace flixel::addons::ui::pointer
