/*
 * Picks a character's icon image, cuts it into two frames and places it as a sprite. The
 * constructor and later callers go through changeIcon, which finds the file, sets the frames,
 * works out iconOffsets and then calls updateHitbox to apply them. update runs per frame and ties
 * the icon to sprTracker when one is set.
 */
#include "objects/HealthIcon.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/graphics/frames/FlxTileFrames.h"
#include "runtime/Log.h"
#include "runtime/Values.h"

namespace objects {

using backend::Paths;

HealthIcon::HealthIcon(const std::string& character, bool player, bool allowGPU)
    : FlxSprite(0, 0), iconOffsets(runtime::makeArray({0.0, 0.0})) {
    // isPlayer must be set before changeIcon, which passes it on as the mirroring of the new
    // animation.
    isOldIcon = character == "bf-old";
    isPlayer = player;
    changeIcon(character, allowGPU);
    scrollFactor().set(0, 0);
}

void HealthIcon::changeIcon(const std::string& character, bool allowGPU) {
    if (character == char_) return;
    std::string name = "icons/" + character;
    if (!Paths::fileExists("images/" + name + ".png", "IMAGE")) name = "icons/icon-" + character;
    // The plain name is tried first, then the "icon-" prefix, then the shared face.
    if (!Paths::fileExists("images/" + name + ".png", "IMAGE")) name = "icons/icon-face";
    auto graphic = Paths::image(name, std::nullopt, allowGPU);
    if (graphic) {
        // Frames cut straight from the graphic: this may run in the constructor, where a
        // counted reference to the icon must not be made and dropped.
        set_frames(flixel::graphics::frames::FlxTileFrames::fromGraphic(graphic, std::floor(graphic->get_width() * 0.5),
                                                                        std::floor(graphic->get_height())));
        // The offset centres a frame of another size on the 150-pixel box: a frame 180 wide gives
        // (180 - 150) * 0.5 = 15.
        iconOffsets->set(0, (get_width() - 150) * 0.5);
        iconOffsets->set(1, (get_height() - 150) * 0.5);
        updateHitbox();
        animation().add(character, {0, 1}, 0, false, isPlayer, false);
        animation().play(character, false, false, 0);
    } else {
        LUMEN_LOG("Health icon \"" + character + "\" has no image, not even icons/icon-face");
    }
    // Stored even when no image was found, so asking for the same name again returns at once.
    char_ = character;
    const bool pixel = character.size() >= 6 && character.compare(character.size() - 6, 6, "-pixel") == 0;
    antialiasing = pixel ? false : backend::ClientPrefs::data->antialiasing;
}

void HealthIcon::updateHitbox() {
    FlxSprite::updateHitbox();
    // Replaces the offset the base call has just computed, so this must come after it; without
    // iconOffsets both values are 0.
    offset().x = iconOffsets ? runtime::toFloat(iconOffsets->get(0)) : 0;
    offset().y = iconOffsets ? runtime::toFloat(iconOffsets->get(1)) : 0;
}

void HealthIcon::update(double elapsed) {
    FlxSprite::update(elapsed);
    if (sprTracker) setPosition(sprTracker->get_x() + sprTracker->get_width() + 12, sprTracker->get_y() - 30);
}

}  // namespace objects

LUMEN_CLASS(objects::HealthIcon, "objects.HealthIcon", flixel::FlxSprite) {
    using objects::HealthIcon;
    b.constructor<std::string, bool, bool>({"bf", false, true});
    b.var<&HealthIcon::sprTracker>("sprTracker");
    b.var<&HealthIcon::isOldIcon>("isOldIcon");
    b.var<&HealthIcon::isPlayer>("isPlayer");
    b.var<&HealthIcon::char_>("char");
    b.var<&HealthIcon::iconOffsets>("iconOffsets");
    b.method<&HealthIcon::changeIcon>("changeIcon", {true});
    b.method<&HealthIcon::getCharacter>("getCharacter");
    b.method<&HealthIcon::update>("update");
    b.method<&HealthIcon::updateHitbox>("updateHitbox");
}
