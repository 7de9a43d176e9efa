#pragma once
// The rating and combo pop-ups that a hit throws up: a centred picture that falls and then
// fades out. The play screen and the chart editor's test play make theirs through here.
#include <concepts>
#include <span>
#include <string>

#include "flixel/group/FlxTypedGroup.h"
#include "runtime/FunctionObj.h"

#include "states/PopUpSprite.h"

namespace states::play {

// A sprite of the picture, centred on the screen and held inside it (PopUpSprite).
// Once placed, `holdOnScreen` holds it there in the frame it is made.
runtime::Ref<PopUpSprite> popUpPicture(const std::string& image, bool antialias);

// In downscroll the receptors run along the bottom, where the default offsets put a hit's
// pop-ups (the lower left corner): pop-ups reaching below the row's top are raised together,
// so they keep their arrangement, and none falls onto the row afterwards.
void keepAboveTheReceptors(std::span<PopUpSprite* const> popUps, const flixel::group::FlxTypedGroup& receptors);

// Fades a pop-up out over `duration` s after `delay` s, then calls `onComplete` (a function
// value, or null).
void fadeOut(const runtime::Ref<flixel::FlxSprite>& sprite, double duration, double delay, const runtime::Dynamic& onComplete = nullptr);
// The same, then runs `done`.
template <std::invocable Done>
void fadeOut(const runtime::Ref<flixel::FlxSprite>& sprite, double duration, double delay, Done done) {
    fadeOut(sprite, duration, delay, runtime::makeInlineAction(std::move(done)));
}

}  // namespace states::play
