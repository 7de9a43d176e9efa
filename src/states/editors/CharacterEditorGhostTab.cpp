// The character editor's Ghost tab: a frozen, see-through copy of the character's current
// frame to line other animations up against, which can be brightened and faded.
#include "animatlas/AtlasSprite.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUISlider.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/ui/FlxButton.h"
#include "openfl/geom/ColorTransform.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"

namespace states::editors {

using runtime::Dynamic;

namespace {

// Brightens a sprite by an offset on its colour channels, leaving multipliers and alpha.
void brighten(flixel::FlxSprite& sprite, double by) {
    // The setter takes all eight values at once, so the multipliers and alpha offset are read back
    // and passed through unchanged. The colour offsets are replaced, not added to: two calls with
    // 125 still leave 125, and a call with 0 takes the brightening off again.
    const openfl::geom::ColorTransform& t = *sprite.get_colorTransform();
    sprite.setColorTransform(t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, by, by, by, t.alphaOffset);
}

}  // namespace

// Only wires the widgets; UI_box must exist by now, because the tab is built against it and added
// to it. The button and check box lead to makeGhost and highlightGhost, while the slider works on
// the ghostAlpha field directly.
void CharacterEditorState::addGhostUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Ghost";
    auto button = runtime::make<flixel::ui::FlxButton>(25, 15, std::string("Make Ghost"), runtime::makeAction([this] { makeGhost(); }));
    auto highlight = runtime::make<flixel::addons::ui::FlxUICheckBox>(button->x + button->get_width() + 20, button->y, nullptr, nullptr,
                                                                     "Highlight Ghost", 100);
    // The closure is stored in the check box itself, so it takes a plain pointer to it; a counted
    // Ref would have the box hold itself.
    highlight->callback = runtime::makeAction([this, box = highlight.get()] { highlightGhost(box->get_checked()); });
    // The slider finds its value by the name "ghostAlpha", as registered in the class binding, so
    // a rename has to be made in both places. The range 0 to 1 is that of a sprite's alpha.
    auto slider = runtime::make<flixel::addons::ui::FlxUISlider>(Dynamic(runtime::Ref<CharacterEditorState>(this)), "ghostAlpha", 10,
                                                                 button->y + 25, 0, 1, 210, 15, 5, static_cast<int32_t>(0xFFFFFFFF),
                                                                 static_cast<int32_t>(0xFF000000));
    slider->nameLabel->set_text("Opacity:");
    slider->decimals = 2;
    slider->value = ghostAlpha;
    // Reads the bound field rather than an argument. The plain ghost exists from create on, but
    // animateGhost is null until an atlas character has first been ghosted.
    slider->callback = runtime::makeAction([this] {
        ghost->set_alpha(ghostAlpha);
        if (animateGhost) animateGhost->set_alpha(ghostAlpha);
    });
    tab->add(button);
    tab->add(highlight);
    tab->add(slider);
    UI_box->addGroup(tab);
}

void CharacterEditorState::highlightGhost(bool on) {
    // On channels of 0 to 255, an offset of 125 takes 100 to 225, while 200 is capped at 255.
    const double by = on ? 125 : 0;
    brighten(*ghost, by);
    if (animateGhost) brighten(*animateGhost, by);
}

// Copies the character's current frame into one of two sprites: ghost for sprite sheets,
// animateGhost for texture atlases. The copy is paused, lined up with the character and shown, and
// the other sprite is hidden.
void CharacterEditorState::makeGhost() {
    if (character->isAnimationNull()) return;
    // Stays null when the list is missing or curAnim is outside it: with five entries, 4 is the
    // last valid index. Only the atlas branch needs the record.
    const Dynamic record =
        anims && curAnim >= 0 && curAnim < static_cast<int32_t>(anims->items.size()) ? anims->items[curAnim] : Dynamic();
    if (!character->isAnimateAtlas) {
        ghost->loadGraphic(Dynamic(character->get_graphic()), false, 0, 0, false, "");
        // The frames go in before the animations, since the copied animations are lists of indices
        // into this same frame collection.
        ghost->set_frames(character->get_frames());
        flixel::animation::FlxAnimationController& from = character->animation();
        for (const std::string& name : from.getNameList()) {
            const runtime::Ref<flixel::animation::FlxAnimation> anim = from.getByName(name);
            ghost->animation().add(name, anim->frameList(), anim->get_frameRate(), anim->get_looped(), anim->get_flipX(), anim->get_flipY());
        }
        const flixel::animation::FlxAnimation* current = from.curAnim();
        ghost->animation().play(current->name, true, false, current->get_curFrame());
        ghost->animation().pause();
    } else if (!record.isNull()) {
        if (!animateGhost) {
            animateGhost = runtime::make<animatlas::AtlasSprite>(ghost->x, ghost->y);
            animateGhost->showPivot = false;
            // Inserting at the ghost's index puts the atlas copy in the same layer, just behind
            // the plain ghost, instead of on top of everything added since.
            insert(indexOf(ghost), animateGhost);
            animateGhost->active = false;
        }
        // The atlas is loaded again only when the image differs from the last one used; the field
        // starts empty, which compares unequal to any string.
        if (animateGhostImage != character->imageFile) {
            try {
                backend::Paths::loadAnimateAtlas(Dynamic(animateGhost), Dynamic(character->imageFile), std::nullopt, std::nullopt);
            } catch (const std::exception& e) {
                flixel::FlxG::log()->warn(Dynamic("Could not load atlas " + character->imageFile + ": " + e.what()));
            }
        }
        const std::string anim = play::text(play::field(record, "anim")), symbol = play::text(play::field(record, "name"));
        const Dynamic indices = play::field(record, "indices");
        const std::vector<int32_t> frames = indices.isArray() ? runtime::fromDynamic<std::vector<int32_t>>(indices) : std::vector<int32_t>();
        // With indices such as [0, 1, 2] only those frames of the symbol are registered; an absent
        // or empty list registers the whole symbol.
        if (!frames.empty())
            animateGhost->anim->addBySymbolIndices(anim, symbol, frames, 0, false);
        else
            animateGhost->anim->addBySymbol(anim, symbol, 0, false);
        animateGhost->anim->play(anim, true, false, character->atlas->anim->get_curFrame());
        animateGhost->anim->pause();
        animateGhostImage = character->imageFile;
    }

    // Either pointer can be null, because animateGhost may never have been made; hence the checks
    // below.
    flixel::FlxSprite* shown = character->isAnimateAtlas ? static_cast<flixel::FlxSprite*>(animateGhost.get()) : ghost.get();
    flixel::FlxSprite* hidden = character->isAnimateAtlas ? ghost.get() : static_cast<flixel::FlxSprite*>(animateGhost.get());
    if (shown) {
        shown->setPosition(character->x, character->y);
        shown->antialiasing = character->antialiasing;
        shown->set_flipX(character->get_flipX());
        shown->set_alpha(ghostAlpha);
        shown->scale().set(character->scale().x, character->scale().y);
        // Has to follow the scale, which it measures, and precede the offset, which it overwrites.
        shown->updateHitbox();
        shown->offset().set(character->offset().x, character->offset().y);
        shown->visible = true;
    }
    if (hidden) hidden->visible = false;
    LUMEN_LOG("created ghost image");
}

}  // namespace states::editors
