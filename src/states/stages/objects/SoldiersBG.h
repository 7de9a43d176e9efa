#pragma once
// A background soldier that runs towards a fixed point, arrives there exactly at its song
// time, is shot and disappears. Its place is computed from the song clock every frame, so
// it stays in step with the music after pauses and jumps.
#include "flixel/FlxSprite.h"
#include "runtime/ArrayObj.h"

namespace states::stages::objects {

class SoldiersBG : public flixel::FlxSprite {
    LUMEN_OBJECT(SoldiersBG)
    SoldiersBG(double x, double y, bool direction);

    double soldierSpeed = 0.7;  // px per ms of song time
    double endingOffset = 0;    // px past the run's base point, against the running direction
    bool goingRight = false;
    double strumTime = 0;  // ms: the soldier reaches its end point and is shot

    // The speaker character's shooting notes, for stage scripts to read (they live in
    // objects::Character::speakerNotes).
    static runtime::Ref<runtime::ArrayObj>& animationNotes;

    void resetShit(double x, double y, bool goingRight);
    void update(double elapsed) override;
};

}  // namespace states::stages::objects
