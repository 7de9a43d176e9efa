#pragma once
// A bitmap-font text that follows another sprite (`sprTracker`) at a fixed offset and copies
// its visibility (and, when asked, its opacity) every frame.
#include "objects/Alphabet.h"

namespace objects {

class AttachedText : public Alphabet {
    LUMEN_OBJECT(AttachedText)
    AttachedText(const std::string& text = "", double offsetX = 0, double offsetY = 0, bool bold = false, std::optional<double> scale = 1.0);

    double offsetX = 0;
    double offsetY = 0;
    runtime::Ref<flixel::FlxSprite> sprTracker;
    bool copyVisible = true;
    bool copyAlpha = false;

    void update(double elapsed) override;
};

}  // namespace objects
