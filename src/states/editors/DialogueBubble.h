#pragma once
// The speech bubble the two dialogue editors preview a line in: the dialogue box's sheet at
// its place in play, playing the bubble for the speaker's side and mood.
#include <string>

#include "flixel/FlxSprite.h"

namespace states::editors {

struct DialogueBubble {
    static runtime::Ref<flixel::FlxSprite> make();
    // The bubble for a side ("left", "center", else right) and mood, placed as in play.
    static void show(const runtime::Ref<flixel::FlxSprite>& box, const std::string& side, bool angry);
};

}  // namespace states::editors
