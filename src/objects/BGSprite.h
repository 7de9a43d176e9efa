#pragma once
#include <optional>
#include <string>
#include <vector>

#include "flixel/FlxSprite.h"

namespace objects {

// A stage prop: a still picture, or a sheet whose first listed animation is its idle.
class BGSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(BGSprite)
    BGSprite(const std::optional<std::string>& image, double x = 0, double y = 0, double scrollFactorX = 1, double scrollFactorY = 1,
             const std::optional<std::vector<std::string>>& animations = std::nullopt, bool loop = false);

    std::optional<std::string> idleAnim;

    void dance(bool force = false);
};

}  // namespace objects
