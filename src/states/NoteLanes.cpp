/*
 * Free functions that work on lanes and notes passed in by the caller and keep no state of their
 * own. They lay out receptors, move notes from a time-ordered waiting list into the group in play,
 * and take held notes out of play. greyOutHold() goes down from a head through its tail, while
 * forOtherPieces() starts at a piece and finds the rest through its parent.
 */
#include "states/NoteLanes.h"

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/input/FlxInputState.h"
#include "objects/NoteSplash.h"

namespace states::play {

using objects::Note;
using runtime::Dynamic;
using runtime::Ref;

objects::StrumNote* strumOf(const Ref<flixel::group::FlxTypedGroup>& side, int32_t lane) {
    if (!side || lane < 0 || static_cast<size_t>(lane) >= side->members.size()) return nullptr;
    return objects::StrumNote::of(side->members[lane].get());
}

std::vector<bool> padLanes(backend::Controls& controls, const runtime::ArrayObj& actions, int32_t state) {
    using flixel::input::FlxInputState;
    std::vector<bool> lanes;
    for (const Dynamic& action : actions.items) {
        // Without a bind map the button list is null, but an entry is still pushed, so index and
        // lane stay matched.
        const Ref<runtime::ArrayObj> buttons(controls.gamepadBinds ? controls.gamepadBinds->get(action).arrayPtr() : nullptr);
        lanes.push_back(state == FlxInputState::JUST_PRESSED    ? controls._myGamepadJustPressed(buttons)
                        : state == FlxInputState::JUST_RELEASED ? controls._myGamepadJustReleased(buttons)
                                                                : controls._myGamepadPressed(buttons));
    }
    return lanes;
}

void addReceptors(int32_t player, flixel::group::FlxTypedGroup& all, flixel::group::FlxTypedGroup& side,
                  const std::function<void(objects::StrumNote&, int32_t, double)>& show) {
    using flixel::FlxG;
    const auto& prefs = *backend::ClientPrefs::data;
    const double x = backend::PlaySession::strumX(prefs.middleScroll);
    const double y = prefs.downScroll ? FlxG::height - 150 : 50;
    for (int32_t lane = 0; lane < 4; ++lane) {
        double targetAlpha = 1;
        if (player < 1) {
            if (!prefs.opponentStrums)
                targetAlpha = 0;
            else if (prefs.middleScroll)
                targetAlpha = 0.35;
        }
        auto strum = runtime::make<objects::StrumNote>(x, y, lane, player);
        strum->downScroll = prefs.downScroll;
        show(*strum, lane, targetAlpha);
        if (player < 1 && prefs.middleScroll) {
            // With middle scroll the opponent's lanes make room for the centred ones: at a width
            // of 1280, lanes 0 and 1 move right by 310, and lanes 2 and 3 by 310 + 640 + 25 = 975.
            strum->set_x(strum->get_x() + 310);
            if (lane > 1) strum->set_x(strum->get_x() + FlxG::width / 2.0 + 25);
        }
        side.add(strum);
        all.add(strum);
        strum->postAddedToGroup();
    }
}

void spawnDueNotes(runtime::ArrayObj& waiting, flixel::group::FlxTypedGroup& notes, double spawnTime, double playbackRate,
                   double songSpeed, const std::function<void(const Ref<Note>&)>& spawned) {
    auto& items = waiting.items;
    if (items.empty()) return;
    // With a base of 2000, rate 1 and song speed 0.5 the window is 4000; a first note with a
    // multiplier of 0.5 doubles it again to 8000.
    double window = spawnTime * playbackRate;
    if (songSpeed < 1) window /= songSpeed;
    if (auto* first = items.front().as<Note>(); first && first->get_multSpeed() < 1) window /= first->get_multSpeed();
    // Spawned notes leave the front together, so a frame moves the waiting list once.
    size_t count = 0;
    while (count < items.size()) {
        Ref<Note> note(items[count].as<Note>());
        // Stopping at the first note not yet due relies on the ascending order. An entry that is
        // no note stops the loop as well.
        if (!note || note->strumTime - backend::Conductor::songPosition >= window) break;
        notes.insert(0, note);
        note->spawned = true;
        ++count;
        // The callback must leave `waiting` alone, since `count` indexes that list until the erase
        // below.
        if (spawned) spawned(note);
    }
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
}

void spawnSplash(flixel::group::FlxTypedGroup& splashes, double x, double y, int32_t lane, const Ref<Note>& note) {
    Ref<objects::NoteSplash> splash(dynamic_cast<objects::NoteSplash*>(
        splashes.recycle(Dynamic(&runtime::classOf<objects::NoteSplash>()), Dynamic(), false, true).get()));
    if (!splash) return;
    splash->setupNoteSplash(x, y, lane, note);
    splashes.add(splash);
}

void dropPiece(Note& piece) {
    piece.missed = true;
    piece.ignoreNote = true;
    piece.tooLate = true;
    piece.canBeHit = false;
}

bool greyOutHold(Note& head) {
    if (!head.tail || head.tail->items.empty()) return false;
    head.set_alpha(0.35);
    for (const Dynamic& p : head.tail->items)
        if (auto* piece = p.as<Note>()) {
            piece->set_alpha(head.get_alpha());
            dropPiece(*piece);
        }
    head.missed = true;
    head.canBeHit = false;
    return true;
}

void forOtherPieces(const Note& piece, const std::function<void(Note&)>& fn) {
    const Ref<Note> head = piece.parent;
    if (!head) return;
    if (head->tail && !head->tail->items.empty()) {
        // Loops over a copy, so `fn` may change the tail list while it runs.
        for (const Dynamic& p : std::vector(head->tail->items))
            if (auto* other = p.as<Note>(); other && other != &piece) fn(*other);
        return;
    }
    // Follows the chain forward and stops at a note with another parent, so pieces before this one
    // are not visited.
    for (Ref<Note> other = piece.get_nextNote(); other && other.get() != &piece && other->parent == head;) {
        fn(*other);
        Ref<Note> next = other->get_nextNote();
        if (next == other) break;  // the last note of the song is its own next
        other = next;
    }
}

}  // namespace states::play
