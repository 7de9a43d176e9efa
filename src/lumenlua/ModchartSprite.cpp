/*
 * Implements the plain script sprite and the offset helpers it shares with the atlas sprite.
 * addOffset stores a pair under an animation's name, and playAnim looks that name up after
 * starting the animation, so an offset added for the animation already playing shows only at the
 * next playAnim.
 */
#include "lumenlua/ModchartSprite.h"

#include "backend/ClientPrefs.h"
#include "runtime/Values.h"

namespace lumenlua {

ModchartSprite::ModchartSprite(double x, double y) : FlxSprite(x, y) {
    antialiasing = backend::ClientPrefs::data && backend::ClientPrefs::data->antialiasing;
}

void ModchartSprite::playAnim(const std::string& name, bool forced, bool reverse, int32_t startFrame) {
    animation().play(name, forced, reverse, startFrame);
    applyOffset(*this, animOffsets.get(), name);
}

void ModchartSprite::addOffset(const std::string& name, double x, double y) { storeOffset(animOffsets, name, x, y); }

void ModchartSprite::applyOffset(flixel::FlxSprite& sprite, const runtime::MapObj* offsets, const std::string& name) {
    const runtime::Dynamic key(name);
    // Leaving early keeps the previous animation's offset; resetting to zero here would move
    // sprites that have only some offsets declared.
    if (!offsets || !offsets->exists(key)) return;
    const runtime::Dynamic pair = offsets->get(key);
    auto* xy = pair.arrayPtr();
    sprite.offset().set(xy ? runtime::toFloat(xy->get(0)) : 0, xy ? runtime::toFloat(xy->get(1)) : 0);
}

void ModchartSprite::storeOffset(runtime::Ref<runtime::MapObj>& offsets, const std::string& name, double x, double y) {
    // The map can be null after a script assigned something else to animOffsets, so it is made
    // again before the write.
    if (!offsets) offsets = runtime::makeMap(runtime::MapObj::Flavor::String);
    offsets->set(runtime::Dynamic(name), runtime::Dynamic(runtime::makeArray({x, y})));
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::ModchartSprite, "lumenlua.ModchartSprite", flixel::FlxSprite) {
    using lumenlua::ModchartSprite;
    b.constructor<double, double>({0.0, 0.0});
    b.property(
        "animOffsets", +[](runtime::Object* o) { return runtime::Dynamic(static_cast<ModchartSprite*>(o)->animOffsets); },
        +[](runtime::Object* o, const runtime::Dynamic& v) {
            static_cast<ModchartSprite*>(o)->animOffsets = runtime::Ref<runtime::MapObj>(v.mapPtr());  // not a map: null
        });
    b.method<&ModchartSprite::playAnim>("playAnim", {false, false, 0});
    b.method<&ModchartSprite::addOffset>("addOffset", {0.0, 0.0});
}
