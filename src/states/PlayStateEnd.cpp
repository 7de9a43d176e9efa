// The end of the song and the tear-down of the screen.
#include "flixel/FlxG.h"
#include "openfl/display/Stage.h"
#include "states/PlayState.h"

namespace states {

void PlayState::finishSong(bool) {}

bool PlayState::endSong() { return true; }

void PlayState::removeKeyListeners() {
    if (auto* stage = flixel::FlxG::stage()) {
        stage->removeEventListener("keyDown", keyDownListener_);
        stage->removeEventListener("keyUp", keyUpListener_);
    }
    keyDownListener_ = nullptr;
    keyUpListener_ = nullptr;
}

void PlayState::destroy() {
    removeKeyListeners();
    if (instance.get() == this) instance = nullptr;
    MusicBeatState::destroy();
}

}  // namespace states
