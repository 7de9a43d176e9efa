/*
 * Builds a group of two smoke sprites, one from each side, that drift inwards by their own
 * velocity. Size, height and speed are drawn at random when the group is made, and whoever owns
 * the group controls its fade and visibility.
 */
#include "states/stages/objects/DuelFog.h"

#include "backend/ClientPrefs.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRandom.h"
#include "objects/BGSprite.h"
#include "openfl/display/BlendMode.h"

namespace states::stages::objects {

namespace {

// One smoke sprite at x, drifting with a speed drawn from [minSpeed, maxSpeed].
runtime::Ref<::objects::BGSprite> smoke(double x, double minSpeed, double maxSpeed) {
    auto* random = flixel::FlxG::random();
    const double jitter = random->floatRange(-20, 20, {});
    auto sprite = runtime::make<::objects::BGSprite>(std::string("smoke"), x, 660 + jitter, 1.2, 1.05);
    const double size = random->floatRange(1.1, 1.22, {});
    sprite->setGraphicSize(static_cast<int32_t>(sprite->get_width() * size), 0);
    sprite->updateHitbox();
    // The sign gives the direction, so the right-hand sprite passes -22 and -15, with the lower
    // number still first.
    sprite->velocity().x = random->floatRange(minSpeed, maxSpeed, {});
    // An inactive sprite is not updated, and its velocity would then have no effect.
    sprite->active = true;
    sprite->antialiasing = backend::ClientPrefs::data->antialiasing;
    return sprite;
}

}  // namespace

DuelFog::DuelFog() : FlxTypedSpriteGroup(0, 0) {
    // Starting clear lets the first fade in StageWeek1 run from 0 up to 0.7.
    set_alpha(0);
    setBlendMode(openfl::display::BlendMode::ADD);
    add(smoke(-1350, 15, 22));
    auto right = smoke(1750, -22, -15);
    right->set_flipX(true);
    add(right);
}

}  // namespace states::stages::objects

LUMEN_CLASS(states::stages::objects::DuelFog, "states.stages.objects.DuelFog", flixel::group::FlxTypedSpriteGroup) {
    b.constructor<>();
}
