/*
 * Runs a soldier across the stage so that he is shot at a set song time. While he runs, update
 * works out x from the song position instead of adding up steps, so he stays in time with the
 * music. Once strumTime has passed he switches to the shot animation, and when that ends he is
 * killed.
 */
#include "states/stages/objects/SoldiersBG.h"

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRandom.h"
#include "objects/Character.h"

namespace states::stages::objects {

// A reference to the Character list, not a copy: a change through either name shows in both.
runtime::Ref<runtime::ArrayObj>& SoldiersBG::animationNotes = ::objects::Character::speakerNotes;

SoldiersBG::SoldiersBG(double x, double y, bool direction) : FlxSprite(x, y) {
    goingRight = direction;
    set_frames(backend::Paths::getSparrowAtlas("soldierKilled1"));
    animation().addByPrefix("run", "soldier running", 24, true, false, false);
    // Drawn once here, so a soldier keeps the same death for as long as the object lives.
    const int32_t variant = flixel::FlxG::random()->intRange(1, 2, {});
    animation().addByPrefix("shot", "soldier shot " + std::to_string(variant), 24, false, false, false);
    animation().play("run", false, false, 0);
    if (auto run = animation().get_curAnim())
        run->set_curFrame(flixel::FlxG::random()->intRange(0, run->get_numFrames() - 1, {}));  // not all in step
    antialiasing = backend::ClientPrefs::data->antialiasing;
    scale().set(0.8, 0.8);
    updateHitbox();
}

// Leaves strumTime alone, so the caller sets it separately. While the soldier runs, update
// replaces newX, but newY stays.
void SoldiersBG::resetShit(double newX, double newY, bool right) {
    setPosition(newX, newY);
    goingRight = right;
    endingOffset = flixel::FlxG::random()->floatRange(50, 200, {});
    soldierSpeed = flixel::FlxG::random()->floatRange(0.6, 1, {});
    set_flipX(goingRight);
}

void SoldiersBG::update(double elapsed) {
    FlxSprite::update(elapsed);
    const double w = flixel::FlxG::width;
    const double song = backend::Conductor::songPosition;
    visible = x > -0.5 * w && x < 1.2 * w;
    auto current = animation().get_curAnim();
    if (current && current->name == "run") {
        // Negative before strumTime and 0 at it, in pixels at soldierSpeed per millisecond. With
        // width 1280, offset 100 and speed 0.8, a soldier going right is at -874.4 one second
        // early and at -74.4 on time.
        const double run = (song - strumTime) * soldierSpeed;
        set_x(goingRight ? 0.02 * w - endingOffset + run : 0.74 * w + endingOffset - run);
    } else if (current && current->get_finished()) {
        kill();
    }
    if (song > strumTime) {
        // Called on each update after strumTime; without force, a shot still playing is not
        // restarted.
        animation().play("shot", false, false, 0);
        if (goingRight) offset().set(300, 200);
    }
}

}  // namespace states::stages::objects

LUMEN_CLASS(states::stages::objects::SoldiersBG, "states.stages.objects.SoldiersBG", flixel::FlxSprite) {
    using states::stages::objects::SoldiersBG;
    b.constructor<double, double, bool>();
    b.var<&SoldiersBG::soldierSpeed>("soldierSpeed");
    b.var<&SoldiersBG::endingOffset>("endingOffset");
    b.var<&SoldiersBG::goingRight>("goingRight");
    b.var<&SoldiersBG::strumTime>("strumTime");
    b.staticVar<&SoldiersBG::animationNotes>("animationNotes");
    b.method<&SoldiersBG::resetShit>("resetShit");
    b.method<&SoldiersBG::update>("update");
}
