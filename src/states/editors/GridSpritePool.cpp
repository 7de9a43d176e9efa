/*
 * Sorts offered sprites into stacks by what makes them look alike, and gives them back from those
 * stacks while the next grid is built. An offer that returns false leaves the sprite with the
 * caller, and a null answer to a request means the caller has to make a new one.
 */
#include "states/editors/GridSpritePool.h"

namespace states::editors {

namespace {

// Moves the sprite out, so the destructor cannot destroy one that is in use again. A stack emptied
// this way stays in the map, hence the second test.
template <class Key, class Sprite>
runtime::Ref<Sprite> takeOne(std::map<Key, std::vector<runtime::Ref<Sprite>>>& pool, const Key& key) {
    auto found = pool.find(key);
    if (found == pool.end() || found->second.empty()) return nullptr;
    runtime::Ref<Sprite> sprite = std::move(found->second.back());
    found->second.pop_back();
    return sprite;
}

}  // namespace

GridSpritePool::~GridSpritePool() {
    for (auto& [look, notes] : notes_)
        for (const auto& note : notes) note->destroy();
    for (auto& [height, bars] : holdBars_)
        for (const auto& bar : bars) bar->destroy();
}

bool GridSpritePool::offerNote(const runtime::Ref<flixel::FlxBasic>& member) {
    auto* note = objects::Note::of(member.get());
    // Event arrows (lane -1) carry their group's text, and a hold piece is drawn another way.
    if (!note || !note->alive || note->isDestroyed() || note->noteData < 0 || note->isSustainNote) return false;
    notes_[Look(note->noteData, note->get_noteType())].emplace_back(note);
    return true;
}

bool GridSpritePool::offerHoldBar(const runtime::Ref<flixel::FlxBasic>& member) {
    auto* bar = dynamic_cast<flixel::FlxSprite*>(member.get());
    // The exact type is compared, so a note, a text or another subclass is refused.
    if (!bar || typeid(*bar) != typeid(flixel::FlxSprite) || !bar->alive || bar->isDestroyed()) return false;
    holdBars_[bar->frameHeight].emplace_back(bar);
    return true;
}

runtime::Ref<objects::Note> GridSpritePool::note(int32_t colour, const std::optional<std::string>& type, double time) {
    runtime::Ref<objects::Note> note = takeOne(notes_, Look(colour, type));
    if (!note) return nullptr;
    // What the editor and the note's own update change after it is made.
    note->strumTime = time;
    note->mustPress = note->canBeHit = note->tooLate = note->wasGoodHit = false;
    note->set_alpha(1);
    note->set_color(0xFFFFFF);
    auto& animation = note->animation();
    // Restarts the animation at frame 0, since a reused note may have stopped partway through it.
    if (animation.curAnim()) animation.play(animation.get_name(), true, false, 0);
    return note;
}

runtime::Ref<flixel::FlxSprite> GridSpritePool::holdBar(int32_t height) { return takeOne(holdBars_, height); }

}  // namespace states::editors
