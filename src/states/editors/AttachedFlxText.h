#pragma once
// A text label that keeps itself at (xAdd, yAdd) from another sprite and takes that sprite's
// angle and alpha every frame: the chart grid's note-type numbers and event descriptions.
// It does not own the sprite it follows; the grid's label group destroys both together.
#include "flixel/text/FlxText.h"

namespace states::editors {

class AttachedFlxText : public flixel::text::FlxText {
    LUMEN_OBJECT(AttachedFlxText)
    AttachedFlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int32_t size = 8,
                    bool embeddedFont = true);

    runtime::Ref<flixel::FlxSprite> sprTracker;
    double xAdd = 0;
    double yAdd = 0;

    void update(double elapsed) override;
};

}  // namespace states::editors
