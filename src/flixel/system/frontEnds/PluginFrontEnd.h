#pragma once
// FlxG.plugins: objects the game updates before the state and draws after it every frame
// (the tween and timer managers live here), and per-frame hooks for managers that are not
// objects (input, sound).
#include <functional>
#include <vector>

#include "flixel/FlxBasic.h"

namespace flixel::system::frontEnds {

class PluginFrontEnd : public runtime::Object {
    LUMEN_OBJECT(PluginFrontEnd)
    std::vector<runtime::Ref<FlxBasic>> list;
    runtime::Ref<FlxBasic> addPlugin(const runtime::Ref<FlxBasic>& plugin);
    void remove(const runtime::Ref<FlxBasic>& plugin);
    runtime::Dynamic get_list() const { return runtime::toDynamic(list); }
    void update(double elapsed);
    void draw();
};

}  // namespace flixel::system::frontEnds
