/*
 * Sets up a background sprite as either a still image or a set of atlas animations, and lets dance
 * restart the idle one.
 */
#include "objects/BGSprite.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"

namespace objects {

BGSprite::BGSprite(const std::optional<std::string>& image, double x, double y, double scrollFactorX, double scrollFactorY,
                   const std::optional<std::vector<std::string>>& animations, bool loop)
    : FlxSprite(x, y) {
    if (animations) {
        set_frames(backend::Paths::getSparrowAtlas(image.value_or("")));
        for (const std::string& name : *animations) {
            animation().addByPrefix(name, name, 24, loop, false, false);
            // The first name in the list becomes the idle animation and starts playing; later ones
            // are just added. An empty list leaves idleAnim unset, and dance then does nothing.
            if (!idleAnim) {
                idleAnim = name;
                animation().play(name, false, false, 0);
            }
        }
    } else {
        // load, not loadGraphic: the reference loadGraphic returns would free the sprite while no one holds it yet
        if (image) load(runtime::Dynamic(backend::Paths::image(*image)), false, 0, 0, false, "");
        // A still image has nothing to animate, so the sprite opts out of the per-frame update.
        active = false;
    }
    scrollFactor().set(scrollFactorX, scrollFactorY);
    antialiasing = backend::ClientPrefs::data->antialiasing;
}

void BGSprite::dance(bool force) {
    if (idleAnim) animation().play(*idleAnim, force, false, 0);
}

}  // namespace objects

LUMEN_CLASS(objects::BGSprite, "objects.BGSprite", flixel::FlxSprite) {
    using objects::BGSprite;
    b.constructor<std::optional<std::string>, double, double, double, double, std::optional<std::vector<std::string>>, bool>(
        {0.0, 0.0, 1.0, 1.0, nullptr, false});
    b.var<&BGSprite::idleAnim>("idleAnim");
    b.method<&BGSprite::dance>("dance", {false});
}
