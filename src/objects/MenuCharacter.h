#pragma once
// A character standing above the story menu's week list, described by its menu character
// file (images/menucharacters/<name>.json: atlas, scale, offset, idle and confirm prefixes,
// mirroring). The empty name is an empty slot: the sprite hides.
#include <optional>
#include <string>

#include "flixel/FlxSprite.h"

namespace objects {

class MenuCharacter : public flixel::FlxSprite {
    LUMEN_OBJECT(MenuCharacter)
    MenuCharacter(double x = 0, const std::optional<std::string>& character = "bf");

    std::optional<std::string> character;  // null until the first change, so that it always loads
    bool hasConfirmAnimation = false;

    // Whose file is read when the requested character has none.
    static std::string DEFAULT_CHARACTER;

    void changeCharacter(const std::optional<std::string>& character = "bf");
};

}  // namespace objects
