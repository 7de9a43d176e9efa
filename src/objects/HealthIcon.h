#pragma once
// A character's face for the health bar and song lists: two frames side by side (normal,
// losing), mirrored for the player's side, centred on a 150 x 150 box, optionally
// following another sprite.
#include "flixel/FlxSprite.h"
#include "runtime/ArrayObj.h"

namespace objects {

class HealthIcon : public flixel::FlxSprite {
    LUMEN_OBJECT(HealthIcon)
    HealthIcon(const std::string& character = "bf", bool isPlayer = false, bool allowGPU = true);

    runtime::Ref<flixel::FlxSprite> sprTracker;
    bool isOldIcon = false;
    bool isPlayer = false;
    std::string char_;  // "char" to scripts
    runtime::Ref<runtime::ArrayObj> iconOffsets;

    void changeIcon(const std::string& character, bool allowGPU = true);
    std::string getCharacter() const { return char_; }
    void update(double elapsed) override;
    void updateHitbox() override;
};

}  // namespace objects
