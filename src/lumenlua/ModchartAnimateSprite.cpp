/*
 * Gives scripts an animation-atlas sprite whose playAnim first starts the animation on the atlas
 * controller and then sets the drawing offset stored for that name. Storing and applying offsets
 * is left to ModchartSprite's static helpers, so a change to them alters both kinds of sprite.
 */
#include "lumenlua/ModchartAnimateSprite.h"

#include "backend/ClientPrefs.h"
#include "lumenlua/ModchartSprite.h"
#include "runtime/Values.h"

namespace lumenlua {

ModchartAnimateSprite::ModchartAnimateSprite(double x, double y, std::optional<std::string> path, const runtime::Dynamic& settings)
    : AtlasSprite(x, y, std::move(path), settings) {
    // Preferences may not be loaded yet; smoothing is then off.
    antialiasing = backend::ClientPrefs::data && backend::ClientPrefs::data->antialiasing;
}

void ModchartAnimateSprite::playAnim(const std::string& name, bool forced, bool reverse, int32_t startFrame) {
    anim->play(name, forced, reverse, startFrame);
    ModchartSprite::applyOffset(*this, animOffsets.get(), name);
}

void ModchartAnimateSprite::addOffset(const std::string& name, double x, double y) { ModchartSprite::storeOffset(animOffsets, name, x, y); }

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::ModchartAnimateSprite, "lumenlua.ModchartAnimateSprite", animatlas::AtlasSprite) {
    using lumenlua::ModchartAnimateSprite;
    b.constructor(+[](runtime::Args a) -> runtime::Ref<runtime::Object> {
        // Null is tested before the conversion to text, so a script that gives no path reaches the
        // constructor as nullopt and not as some string.
        return runtime::make<ModchartAnimateSprite>(runtime::toFloat(a[0]), runtime::toFloat(a[1]),
                                                    a[2].isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(a[2])), a[3]);
    }, 0, 4, {0.0, 0.0, nullptr, nullptr});
    b.property(
        "animOffsets", +[](runtime::Object* o) { return runtime::Dynamic(static_cast<ModchartAnimateSprite*>(o)->animOffsets); },
        +[](runtime::Object* o, const runtime::Dynamic& v) {
            static_cast<ModchartAnimateSprite*>(o)->animOffsets = runtime::Ref<runtime::MapObj>(v.mapPtr());  // not a map: null
        });
    b.method<&ModchartAnimateSprite::playAnim>("playAnim", {false, false, 0});
    b.method<&ModchartAnimateSprite::addOffset>("addOffset", {0.0, 0.0});
}
