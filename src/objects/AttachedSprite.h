#pragma once
// A plain or animated sprite that follows another sprite (`sprTracker`) at a fixed offset,
// copying its scroll factor and, as asked, its angle, opacity and visibility every frame.
#include <optional>
#include <string>

#include "flixel/FlxSprite.h"

namespace objects {

class AttachedSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(AttachedSprite)
    AttachedSprite(const std::optional<std::string>& file = std::nullopt, const std::optional<std::string>& anim = std::nullopt,
                   const std::optional<std::string>& library = std::nullopt, bool loop = false);

    runtime::Ref<flixel::FlxSprite> sprTracker;
    double xAdd = 0;
    double yAdd = 0;
    double angleAdd = 0;
    double alphaMult = 1;
    bool copyAngle = true;
    bool copyAlpha = true;
    bool copyVisible = false;

    void update(double elapsed) override;
};

}  // namespace objects
