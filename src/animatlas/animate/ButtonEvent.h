#pragma once
#include "flixel/sound/FlxSound.h"
#include "runtime/ClassBuilder.h"

namespace animatlas::animate {

// One button callback with its sound, fired on the spot.
class ButtonEvent : public runtime::Object {
    LUMEN_OBJECT(ButtonEvent)
    explicit ButtonEvent(runtime::Dynamic callback = {}, runtime::Ref<flixel::sound::FlxSound> sound = nullptr)
        : callback(std::move(callback)), sound(std::move(sound)) {}

    runtime::Dynamic callback;
    runtime::Ref<flixel::sound::FlxSound> sound;

    // Calls the callback, then restarts the sound.
    void fire();
    void destroy() { callback = nullptr; }
};

}  // namespace animatlas::animate
