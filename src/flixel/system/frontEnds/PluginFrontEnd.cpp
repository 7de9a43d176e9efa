/*
 * Holds a duplicate-free list of plugins and runs their update and draw passes in the order they
 * were added.
 */
#include "flixel/system/frontEnds/PluginFrontEnd.h"

#include <algorithm>

namespace flixel::system::frontEnds {

runtime::Ref<FlxBasic> PluginFrontEnd::addPlugin(const runtime::Ref<FlxBasic>& p) {
    // Null and already listed plugins are not added, but the argument is returned either way.
    if (p && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
    return p;
}

void PluginFrontEnd::remove(const runtime::Ref<FlxBasic>& p) { list.erase(std::remove(list.begin(), list.end(), p), list.end()); }

void PluginFrontEnd::update(double elapsed) {
    // The copy holds references, so a plugin may remove itself or others during the pass. One
    // added meanwhile is first updated in the next pass.
    auto current = list;
    for (auto& p : current)
        if (p->exists && p->active) p->update(elapsed);
}

void PluginFrontEnd::draw() {
    auto current = list;
    for (auto& p : current)
        if (p->exists && p->visible) p->draw();
}

}  // namespace flixel::system::frontEnds

LUMEN_CLASS(flixel::system::frontEnds::PluginFrontEnd, "flixel.system.frontEnds.PluginFrontEnd", void) {
    using flixel::system::frontEnds::PluginFrontEnd;
    b.property<&PluginFrontEnd::get_list>("list");
    b.method<&PluginFrontEnd::addPlugin>("addPlugin");
    b.method<&PluginFrontEnd::remove>("remove");
}
