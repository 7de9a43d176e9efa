/*
 * Sets up, places and animates the portrait that the dialogue editors preview, and handles leaving
 * their screens. Side, position and expressions are read from the portrait's own file through
 * `character` at each call, so a change to that file shows at the next placement. loadPortrait has
 * to run before placeCharacter, since right and centre placement depend on the scaled width.
 */
#include "states/editors/DialogueEditorBase.h"

#include "backend/GameOverlays.h"
#include "backend/Paths.h"
#include "cutscenes/DialogueBoxLumen.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "states/PlaySupport.h"
#include "states/editors/MasterEditorMenu.h"

namespace states::editors {

using cutscenes::DialogueBoxLumen;
using runtime::Dynamic;

void DialogueEditorBase::destroy() {
    backend::GameOverlays::putCrtBackAfterEditor();
    files.close();
    MusicBeatState::destroy();
}

runtime::Ref<backend::LumenCamera> DialogueEditorBase::initGreyCamera() {
    runtime::Ref<backend::LumenCamera> camera = initLumenCamera();
    camera->bgColor = static_cast<int32_t>(0xFF808080);
    return camera;
}

std::string DialogueEditorBase::side() const { return play::text(character->fileField("dialogue_pos")); }

runtime::ArrayObj* DialogueEditorBase::expressions() const { return character->fileField("animations").arrayPtr(); }

// A side other than "right" or "center" is placed as left. With a screen 1280 wide and a portrait
// 400 wide, "center" gives x = 640 - 200 = 440, before the file's own offset and the origin are
// added.
void DialogueEditorBase::placeCharacter(double originX, double originY) {
    const double width = character->get_width();
    double x = DialogueBoxLumen::LEFT_CHAR_X;
    if (side() == "right")
        x = flixel::FlxG::width - width + DialogueBoxLumen::RIGHT_CHAR_X;
    else if (side() == "center")
        x = flixel::FlxG::width * 0.5 - width * 0.5;
    const Dynamic position = character->fileField("position");
    character->set_x(x + play::element(position, 0) + originX);
    character->set_y(DialogueBoxLumen::DEFAULT_CHAR_Y + play::element(position, 1) + originY);
}

void DialogueEditorBase::leaveToEditorMenu() {
    switchState(runtime::make<MasterEditorMenu>());
    flixel::FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
    // beginFrame tests this flag, so it takes hold at the next frame; the frame that called this
    // still runs to its end.
    transitioning = true;
}

bool DialogueEditorBase::beginFrame(double elapsed, bool idleAtOnce) {
    if (transitioning) {
        MusicBeatState::update(elapsed);
        return false;
    }
    if (flixel::animation::FlxAnimation* anim = character->animation().curAnim()) {
        if (daText->finishedText) {
            // The second argument picks the idle version of the same expression. Once that plays,
            // animationIsLoop no longer holds and the idle animation is left alone.
            if (character->animationIsLoop() && (idleAtOnce || anim->get_finished())) character->playAnim(anim->name, true);
        } else if (anim->get_finished()) {
            anim->restart();
        }
    }
    return true;
}

runtime::Ref<flixel::text::FlxText> DialogueEditorBase::outlinedText(double x, double y, double width, const std::string& text, int32_t size,
                                                                    const char* align) {
    auto made = runtime::make<flixel::text::FlxText>(x, y, width, text, size);
    made->setFormat(Dynamic(backend::Paths::font("mono.ttf")), size, static_cast<int32_t>(0xFFFFFFFF), Dynamic(align),
                    flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE), static_cast<int32_t>(0xFF000000), true);
    made->scrollFactor().set(0, 0);
    return made;
}

void DialogueEditorBase::loadPortrait(cutscenes::DialogueCharacter& portrait, const std::string& image, double fileScale) {
    portrait.set_frames(backend::Paths::getSparrowAtlas("dialogue/" + image));
    portrait.reloadAnimations();
    // The width is cut to whole pixels and the height of 0 keeps the proportions. updateHitbox
    // then brings get_width in line with the new size.
    portrait.setGraphicSize(static_cast<int32_t>(portrait.get_width() * cutscenes::DialogueCharacter::DEFAULT_SCALE * fileScale), 0);
    portrait.updateHitbox();
}

}  // namespace states::editors
