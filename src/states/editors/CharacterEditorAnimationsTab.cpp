// The character editor's Animations tab: animations added or updated by prefix or indices
// (symbols for atlas characters), removed, listed on screen with their offsets and chosen
// from a drop-down.
#include <cmath>

#include "animatlas/AtlasSprite.h"
#include "backend/CoolUtil.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"

namespace states::editors {

using runtime::Dynamic;

namespace {

// An animation record in the key order the editor writes its own records with.
runtime::Ref<runtime::AnonObj> animRecord(const std::string& anim, const std::string& name, int32_t fps, bool loop, const Dynamic& indices,
                                          const Dynamic& offsets) {
    return play::record({{"offsets", offsets},
                         {"indices", indices},
                         {"fps", Dynamic(fps)},
                         {"anim", Dynamic(anim)},
                         {"loop", Dynamic(loop)},
                         {"name", Dynamic(name)}});
}

// The indices field: numbers separated by commas. A text without a comma gives none, so
// the animation takes every frame of its prefix.
Dynamic parseIndices(const std::string& text) {
    auto indices = play::list();
    const std::string trimmed = backend::CoolUtil::trim(text);
    // A single index therefore has to be written with a comma, as in "5,".
    if (trimmed.find(',') == std::string::npos) return Dynamic(indices);
    size_t start = 0;
    // The bound includes the size so that a text ending in a comma still ends normally: the last
    // piece is empty and skipped. The last round sets start to size + 1, which leaves the loop.
    while (start <= trimmed.size()) {
        size_t end = trimmed.find(',', start);
        if (end == std::string::npos) end = trimmed.size();
        const std::string piece = trimmed.substr(start, end - start);
        // Empty pieces are skipped, negative numbers dropped and unreadable pieces taken as 0:
        // "0,1,,-3,x" gives 0, 1 and 0.
        if (!piece.empty()) {
            const int32_t index = runtime::parseInt(piece).value_or(0);
            if (index >= 0) indices->push(Dynamic(index));
        }
        start = end + 1;
    }
    return Dynamic(indices);
}

std::string animName(const Dynamic& record) { return play::text(play::field(record, "anim")); }

}  // namespace

// A new record plays at 24 frames a second without looping, with no indices and an offset of 0, 0.
runtime::Ref<runtime::AnonObj> CharacterEditorState::newAnim(const std::string& anim, const std::string& name) {
    return animRecord(anim, name, 24, false, Dynamic(play::list()), Dynamic(play::list({Dynamic(0), Dynamic(0)})));
}

std::string CharacterEditorState::animLine(const Dynamic& record) {
    return animName(record) + ": " + runtime::toString(play::field(record, "offsets"));
}

void CharacterEditorState::addAnimationsUI() {
    using flixel::addons::ui::FlxUIInputText;
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_characterbox));
    tab->name = "Animations";

    // The other positions are derived from this field: the name field lands at y 120, the indices
    // at 160, the two buttons at 220 and the drop-down at 30. Moving this one moves the whole tab.
    animationInputText = runtime::make<FlxUIInputText>(15, 85, 80, "", 8);
    animationNameInputText = runtime::make<FlxUIInputText>(animationInputText->x, animationInputText->y + 35, 150, "", 8);
    animationIndicesInputText = runtime::make<FlxUIInputText>(animationNameInputText->x, animationNameInputText->y + 40, 250, "", 8);
    animationFramerate = runtime::make<flixel::addons::ui::FlxUINumericStepper>(animationInputText->x + 170, animationInputText->y, 1, 24, 0, 240, 0);
    animationLoopCheckBox = runtime::make<flixel::addons::ui::FlxUICheckBox>(animationNameInputText->x + 170, animationNameInputText->y - 1,
                                                                             nullptr, nullptr, "Should it Loop?", 100);
    // Starts with one blank entry, which reloadAnimList() replaces below. The ids are the entries'
    // positions written as text, so choosing the third animation calls pickAnimation("2").
    animationDropDown = runtime::make<flixel::addons::ui::FlxUIDropDownMenu>(
        15, animationInputText->y - 55,
        Dynamic(flixel::addons::ui::FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(play::list({Dynamic(std::string())})), true)),
        Dynamic(runtime::makeFunction([this](runtime::Args args) {
            pickAnimation(args.empty() ? std::string() : runtime::toString(args[0]));
            return Dynamic();
        })));
    auto addUpdate = runtime::make<flixel::ui::FlxButton>(70, animationIndicesInputText->y + 60, std::string("Add/Update"),
                                                          runtime::makeAction([this] { addOrUpdateAnimation(); }));
    auto removeButton = runtime::make<flixel::ui::FlxButton>(180, animationIndicesInputText->y + 60, std::string("Remove"),
                                                             runtime::makeAction([this] { removeAnimation(); }));

    // Has to come after the drop-down is created, because the reload fills it only if it exists.
    reloadAnimList();

    auto label = [&](double x, double y, const char* text) { tab->add(runtime::make<flixel::text::FlxText>(x, y, 0, text)); };
    label(animationDropDown->x, animationDropDown->y - 18, "Animations:");
    label(animationInputText->x, animationInputText->y - 18, "Animation name:");
    label(animationFramerate->x, animationFramerate->y - 18, "Framerate:");
    label(animationNameInputText->x, animationNameInputText->y - 18, "Animation Symbol Name/Tag:");
    label(animationIndicesInputText->x, animationIndicesInputText->y - 18, "ADVANCED - Animation Indices:");
    tab->add(animationInputText);
    tab->add(animationNameInputText);
    tab->add(animationIndicesInputText);
    tab->add(animationFramerate);
    tab->add(animationLoopCheckBox);
    tab->add(addUpdate);
    tab->add(removeButton);
    // Added last so that its opened list is drawn over the fields beneath it.
    tab->add(animationDropDown);
    UI_characterbox->addGroup(tab);
}

// Brings the editor back in line with the character's animation list after any change to it. It
// also returns to the first animation, so a caller that wants another one selected has to choose
// it afterwards, as addOrUpdateAnimation() does.
void CharacterEditorState::reloadAnimList() {
    // A file without an animation list gets one, so animations can be added to it.
    if (!character->animationsArray.as<runtime::ArrayObj>()) character->animationsArray = Dynamic(play::list());
    // Shares the character's array and does not copy it, so entries pushed or erased through
    // either are seen by both.
    anims = runtime::Ref<runtime::ArrayObj>(character->animationsArray.as<runtime::ArrayObj>());
    if (!anims->items.empty()) character->playAnim(animName(anims->items[0]), true);
    curAnim = 0;
    // Killing the old lines makes them free for recycle() below. Lines beyond the new length stay
    // dead and are not drawn.
    for (const auto& line : animsTxtGroup->members)
        if (line) line->kill();
    const Dynamic makeLine(runtime::makeFunction([](runtime::Args) { return Dynamic(runtime::make<flixel::text::FlxText>()); }));
    for (size_t i = 0; i < anims->items.size(); ++i) {
        // Takes a killed line and revives it, or has makeLine create one when none is free.
        auto* line = dynamic_cast<flixel::text::FlxText*>(animsTxtGroup->recycle(nullptr, makeLine, false, true).get());
        if (!line) continue;
        line->set_x(10);
        // Rows are 20 apart: the first is at 32, the third at 72.
        line->set_y(32 + 20.0 * static_cast<double>(i));
        line->set_fieldWidth(400);
        line->set_fieldHeight(20);
        line->set_text(animLine(anims->items[i]));
        line->setFormat(nullptr, 16, static_cast<int32_t>(0xFFFFFFFF), Dynamic("left"),
                        flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE_FAST), static_cast<int32_t>(0xFF000000), true);
        // Keeps the list fixed on the screen while the camera moves over the character.
        line->scrollFactor().set(0, 0);
        line->set_borderSize(1);
        animsTxtGroup->add(runtime::Ref<flixel::FlxBasic>(line));
    }
    updateTextColors();
    // The drop-down is still null if the list is reloaded before the tab is built.
    if (animationDropDown) reloadAnimationDropDown();
}

void CharacterEditorState::reloadAnimationDropDown() {
    auto names = play::list();
    if (anims)
        for (const Dynamic& record : anims->items) names->push(Dynamic(animName(record)));
    // The placeholder gets id 0 like a real entry, but choosing it does nothing, since
    // pickAnimation() finds no record at that index.
    if (names->items.empty()) names->push(Dynamic(std::string("NO ANIMATIONS")));
    animationDropDown->setData(Dynamic(flixel::addons::ui::FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(names), true)));
}

// Selects the first label and then fills the fields by calling pickAnimation() itself. With an
// empty list the label is blank and the fields keep their contents.
void CharacterEditorState::showFirstAnimation() {
    animationDropDown->set_selectedLabel(anims && !anims->items.empty() ? animName(anims->items[0]) : std::string());
    pickAnimation("0");
}

// Fills the tab's fields from the record at the given position. An id that is no number or lies
// outside the list leaves them untouched. It changes only the fields, not the animation being
// played.
void CharacterEditorState::pickAnimation(const std::string& id) {
    runtime::ArrayObj* list = character->animationsArray.as<runtime::ArrayObj>();
    const std::optional<int32_t> index = runtime::parseInt(id);
    if (!list || !index || *index < 0 || *index >= static_cast<int32_t>(list->items.size())) return;
    const Dynamic record = list->items[*index];
    animationInputText->set_text(animName(record));
    animationNameInputText->set_text(play::text(play::field(record, "name")));
    animationLoopCheckBox->set_checked(runtime::isTrue(play::field(record, "loop")));
    animationFramerate->set_value(play::number(play::field(record, "fps")));
    const Dynamic indices = play::field(record, "indices");
    // The array is written as text and its brackets cut off: "[0,1,2]" becomes "0,1,2", the form
    // parseIndices() reads. Anything but an array becomes "[]" and so an empty field.
    const std::string written = indices.isArray() ? runtime::toString(indices) : std::string("[]");
    animationIndicesInputText->set_text(written.substr(1, written.size() - 2));
}

// Registers the animation with whichever player the character uses, the sprite sheet's or the
// atlas's. In both, empty indices mean all the frames of the prefix or symbol. The record in
// animationsArray is the caller's business.
void CharacterEditorState::addAnimation(const std::string& anim, const std::string& name, double fps, bool loop, const Dynamic& indices) {
    const std::vector<int32_t> frames = indices.isArray() ? runtime::fromDynamic<std::vector<int32_t>>(indices) : std::vector<int32_t>();
    if (!character->isAnimateAtlas) {
        // A sheet that did not load has no frames to take an animation from.
        if (character->get_frames()) {
            if (!frames.empty())
                character->animation().addByIndices(anim, name, frames, "", fps, loop, false, false);
            else
                character->animation().addByPrefix(anim, name, fps, loop, false, false);
        }
    } else if (character->atlas && character->atlas->anim) {
        if (!frames.empty())
            character->atlas->anim->addBySymbolIndices(anim, name, frames, fps, loop);
        else
            character->atlas->anim->addBySymbol(anim, name, fps, loop);
    }
    // Only a name without an offset gets 0, 0, so updating an animation keeps the offset already
    // set for it.
    if (!character->animOffsets->exists(Dynamic(anim))) character->addOffset(anim, 0, 0);
}

// Removes the animation from the player alone. Its offset stays, which addOrUpdateAnimation()
// relies on; removeAnimation() drops it separately.
void CharacterEditorState::unregisterAnimation(const std::string& anim) {
    if (!character->isAnimateAtlas)
        character->animation().remove(anim);
    else if (character->atlas && character->atlas->anim)
        character->atlas->anim->animsMap->remove(Dynamic(anim));
}

void CharacterEditorState::addOrUpdateAnimation() {
    const std::string anim = animationInputText->get_text();
    const Dynamic indices = parseIndices(animationIndicesInputText->get_text());
    // Needs an array here, which reloadAnimList() has ensured by the time the tab's buttons exist.
    runtime::ArrayObj& list = *character->animationsArray.as<runtime::ArrayObj>();
    Dynamic offsets(play::list({Dynamic(0), Dynamic(0)}));
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (animName(list.items[i]) != anim) continue;
        // The replacement record takes over the old one's offsets; a name not yet in the list
        // keeps the 0, 0 from above.
        offsets = play::field(list.items[i], "offsets");
        if (character->animOffsets->exists(Dynamic(anim))) unregisterAnimation(anim);
        // The entry that moves into this place is not looked at.
        list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Rounds halves up, so 23.5 becomes 24.
    const auto fps = static_cast<int32_t>(std::floor(animationFramerate->get_value() + 0.5));
    auto record = animRecord(anim, animationNameInputText->get_text(), fps, animationLoopCheckBox->get_checked(), indices, offsets);
    // Registered before the reload below, which plays the first animation of the list; that can be
    // this very one.
    addAnimation(anim, animationNameInputText->get_text(), fps, animationLoopCheckBox->get_checked(), indices);
    // The record goes to the end, so an updated animation moves to the bottom of the list.
    list.push(Dynamic(record));
    reloadAnimList();
    curAnim = 0;
    // The reload has set curAnim to 0, so the record's place is looked up again. Comparing the
    // object itself and not its name finds exactly the one just added.
    for (size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i].as<runtime::AnonObj>() == record.get()) curAnim = static_cast<int32_t>(i);
    character->playAnim(anim, true);
    // Repeated after the reload because the selected line has changed since.
    updateTextColors();
    LUMEN_LOG("Added/Updated animation: " + anim);
}

void CharacterEditorState::removeAnimation() {
    const std::string anim = animationInputText->get_text();
    runtime::ArrayObj& list = *character->animationsArray.as<runtime::ArrayObj>();
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (animName(list.items[i]) != anim) continue;
        if (character->animOffsets->exists(Dynamic(anim))) {
            unregisterAnimation(anim);
            // With the offset gone, adding the same name again later starts from 0, 0.
            character->animOffsets->remove(Dynamic(anim));
            list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(i));
        }
        reloadAnimList();
        LUMEN_LOG("Removed animation: " + anim);
        // Leaves at the first match, so the loop does not go on over a list that has just been
        // changed. A name that matches no entry changes nothing.
        return;
    }
}

}  // namespace states::editors
