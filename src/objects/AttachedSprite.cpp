/*
 * Builds either an atlas animation or a still image, then places itself relative to the tracked
 * sprite on each update. Without a tracker it behaves as an ordinary sprite. The copy flags are
 * read every frame, so changing one takes effect at the next update.
 */
#include "objects/AttachedSprite.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "objects/TrackerField.h"

namespace objects {

AttachedSprite::AttachedSprite(const std::optional<std::string>& file, const std::optional<std::string>& anim,
                               const std::optional<std::string>& library, bool loop)
    : FlxSprite(0, 0) {
    if (anim) {
        set_frames(backend::Paths::getSparrowAtlas(file.value_or(""), library));
        // The argument is a frame-name prefix; the animation itself is called "idle" whatever the
        // prefix.
        animation().addByPrefix("idle", *anim, 24, loop, false, false);
        animation().play("idle", false, false, 0);
    } else if (file) {
        // The still image is looked up without the library.
        if (auto graphic = backend::Paths::image(*file)) load(runtime::Dynamic(graphic), false, 0, 0, false, "");
    }
    antialiasing = backend::ClientPrefs::data->antialiasing;
    // The sprite stays fixed to the screen until a tracker supplies its own scroll factor.
    scrollFactor().set(0, 0);
}

void AttachedSprite::update(double elapsed) {
    // Runs first, so the tracker's position overrides any movement made by the base class.
    FlxSprite::update(elapsed);
    if (!sprTracker) return;
    setPosition(sprTracker->x + xAdd, sprTracker->y + yAdd);
    scrollFactor().set(sprTracker->scrollFactor().x, sprTracker->scrollFactor().y);
    if (copyAngle) set_angle(sprTracker->angle + angleAdd);
    // A tracker at opacity 0.5 with alphaMult 0.6 gives 0.3.
    if (copyAlpha) set_alpha(sprTracker->get_alpha() * alphaMult);
    if (copyVisible) visible = sprTracker->visible;
}

}  // namespace objects

LUMEN_CLASS(objects::AttachedSprite, "objects.AttachedSprite", flixel::FlxSprite) {
    using objects::AttachedSprite;
    b.constructor<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>, bool>({nullptr, nullptr, nullptr, false});
    b.property("sprTracker", objects::trackerGetter<AttachedSprite>(), objects::trackerSetter<AttachedSprite>());
    b.var<&AttachedSprite::xAdd>("xAdd");
    b.var<&AttachedSprite::yAdd>("yAdd");
    b.var<&AttachedSprite::angleAdd>("angleAdd");
    b.var<&AttachedSprite::alphaMult>("alphaMult");
    b.var<&AttachedSprite::copyAngle>("copyAngle");
    b.var<&AttachedSprite::copyAlpha>("copyAlpha");
    b.var<&AttachedSprite::copyVisible>("copyVisible");
}
