#pragma once
// The game-over screen over the play screen once the player has lost. An invisible death
// character paces the sequence with its animations ("firstDeath", "deathLoop",
// "deathConfirm"); the line "PRESS ''E'' TO RESTART" fades in; the E key retries the song
// (confirmation, fade to black, restart), the back action leaves to the menus. Frame updates
// and the start and confirmation reach the play screen's scripts.
//
// The statics hold the death character and the sound names a chart may override; the play
// screen resets them at every set-up. Its sprites draw on the default cameras.
#include <string>

#include "backend/MusicBeatSubstate.h"
#include "flixel/FlxObject.h"
#include "flixel/text/FlxText.h"
#include "objects/Character.h"

namespace substates {

class GameOverSubstate : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(GameOverSubstate)
    GameOverSubstate();

    static std::string characterName;
    static std::string deathSoundName;
    static std::string loopSoundName;
    static std::string endSoundName;
    static runtime::Ref<GameOverSubstate> instance;

    runtime::Ref<objects::Character> boyfriend;
    // What the camera follows from frame 12 of the first death animation; scripts may set it.
    runtime::Ref<flixel::FlxObject> camFollow;
    bool moveCamera = false;
    bool playingDeathSound = false;
    std::string stageSuffix;
    runtime::Ref<flixel::text::FlxText> respawn;
    double charX = 0;
    double charY = 0;
    bool startedDeath = false;
    bool isEnding = false;

    static void resetVariables();
    void create() override;
    void update(double elapsed) override;
    void endBullshit();
    void coolStartDeath(double volume = 1);
    void destroy() override;

private:
    void playDeathVoiceLine();
    void hook(const char* name, const runtime::Dynamic& arg);
};

}  // namespace substates
