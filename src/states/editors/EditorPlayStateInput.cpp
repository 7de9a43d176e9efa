// The test play's playing half: key presses and held keys turned into hits, the opponent's
// notes played by themselves, misses, judgement against the rating list, the pop-up and the
// score line. No health, no points and no script hooks.
#include <algorithm>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/Rating.h"
#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "openfl/events/KeyboardEvent.h"
#include "states/NoteLanes.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/PopUps.h"
#include "states/editors/EditorPlayState.h"

namespace states::editors {

using backend::ClientPrefs;
using backend::Conductor;
using flixel::FlxG;
using flixel::input::FlxInputState;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using namespace states::play;

namespace {

// Makes the shared Controls when there is none yet, so callers can use the result without a null
// check.
backend::Controls& inputActions() {
    if (!backend::Controls::instance) backend::Controls::instance = runtime::make<backend::Controls>();
    return *backend::Controls::instance;
}

// A note without splash data counts as not disabled; the flag is looked up only when there is data
// to hold it.
bool splashDisabled(const Note& note) { return note.noteSplashData && runtime::isTrue(field(Dynamic(note.noteSplashData), "disabled")); }

// The note's state that makes it hittable by a press or a held key.
bool hittable(const Note& n) { return n.canBeHit && n.mustPress && !n.tooLate && !n.wasGoodHit && !n.blockHit; }

}  // namespace

// ---- key events ----

void EditorPlayState::onKeyPress(const Dynamic& event) {
    auto* e = event.as<openfl::events::KeyboardEvent>();
    if (!e) return;
    // The key is matched against the bindings named in keysArray, so the lane is an index into
    // that list. A negative lane means no lane, and keyPressed drops it.
    const int32_t lane = PlayState::getKeyFromEvent(keysArray, e->keyCode);
    // A held key repeats its key-down events: only the first press of it counts.
    if (FlxG::keys()->checkStatus(e->keyCode, FlxInputState::JUST_PRESSED)) keyPressed(lane);
}

void EditorPlayState::onKeyRelease(const Dynamic& event) {
    auto* e = event.as<openfl::events::KeyboardEvent>();
    if (!e) return;
    const int32_t lane = PlayState::getKeyFromEvent(keysArray, e->keyCode);
    if (lane >= 0) keyReleased(lane);
}

// One press in one lane, from a key event or from keysCheck's pad lanes. It hits at most one head
// note; a press that finds none costs nothing and only moves the receptor.
void EditorPlayState::keyPressed(int32_t lane) {
    if (lane < 0) return;
    // The song position is replaced by the music's own time while the hit is judged, because
    // popUpScore measures against Conductor::songPosition. During the lead-in the position is
    // negative and stays as it is. The old value is put back after the hit, so no return may be
    // added in between.
    const double lastTime = Conductor::songPosition;
    if (Conductor::songPosition >= 0)
        if (auto& music = FlxG::sound()->music) Conductor::songPosition = music->get_time();

    // The candidates hold references of their own, since invalidateNote takes notes out of the
    // group. Hold pieces are left out: keysCheck plays those from the held lanes.
    std::vector<Ref<Note>> candidates;
    for (const auto& member : notes->members) {
        auto* n = Note::of(member.get());
        if (n && hittable(*n) && !n->isSustainNote && n->noteData == lane) candidates.emplace_back(n);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Ref<Note>& a, const Ref<Note>& b) { return PlayState::sortHitNotes(a, b) < 0; });
    if (!candidates.empty()) {
        Ref<Note> chosen = candidates[0];
        if (candidates.size() > 1) {
            const Ref<Note> second = candidates[1];
            // Only the first two candidates are compared. At 1000.0 and 1000.4 ms they are one
            // stacked note, and the second is removed with neither a hit nor a miss. At 1000 and
            // 1120 ms both stay and the earlier is hit, even when sortHitNotes put it second.
            if (std::abs(second->strumTime - chosen->strumTime) < 1.0)
                invalidateNote(second);  // stacked on the chosen note
            else if (second->strumTime < chosen->strumTime)
                chosen = second;
        }
        goodNoteHit(chosen);
    }
    Conductor::songPosition = lastTime;

    auto* spr = strumOf(playerStrums, lane);
    // A hit has just set the receptor to "confirm", which must not be replaced by the plain
    // pressed pose.
    if (spr && spr->animation().get_name() != "confirm") {
        spr->playAnim("pressed");
        spr->resetAnim = 0;
    }
}

void EditorPlayState::keyReleased(int32_t lane) {
    if (auto* spr = strumOf(playerStrums, lane)) {
        spr->playAnim("static");
        spr->resetAnim = 0;
    }
}

// Runs in a fixed order: presses, held notes, releases. A head hit by this call's press already
// has wasGoodHit set when its hold pieces are tested, and a lane released in the same frame ends
// with its receptor on "static" instead of on a hold piece's "confirm".
void EditorPlayState::keysCheck() {
    std::vector<bool> held;
    // One entry for each lane, in keysArray's order, so a note's lane can index it directly.
    for (const Dynamic& action : keysArray->items) held.push_back(inputActions().pressed(runtime::toString(action)));
    const std::vector<bool> pressed = padLanes(inputActions(), *keysArray, FlxInputState::JUST_PRESSED);
    const std::vector<bool> released = padLanes(inputActions(), *keysArray, FlxInputState::JUST_RELEASED);
    for (size_t i = 0; i < pressed.size(); ++i)
        if (pressed[i]) keyPressed(static_cast<int32_t>(i));

    if (!notes->members.empty()) {
        const std::vector<Ref<flixel::FlxBasic>> members = notes->members;  // hits may change the group
        for (const auto& member : members) {
            Ref<Note> n(Note::of(member.get()));
            if (!n || !hittable(*n) || !n->isSustainNote) continue;
            // When a long note counts as one, its pieces play only after the head was hit; a piece
            // without a parent is passed over too.
            if (sustainsAsOneNote && !(n->parent && n->parent->wasGoodHit)) continue;
            const int32_t lane = n->noteData;
            if (lane >= 0 && static_cast<size_t>(lane) < held.size() && held[lane]) goodNoteHit(n);
        }
    }

    for (size_t i = 0; i < released.size(); ++i)
        if (released[i]) keyReleased(static_cast<int32_t>(i));
}

// ---- hits and misses ----

void EditorPlayState::goodNoteHit(const Ref<Note>& note) {
    // The flag is set before anything else, so a second call for the same note does nothing.
    if (!note || note->wasGoodHit) return;
    Ref<Note> keep = note;
    note->wasGoodHit = true;
    if (ClientPrefs::data->hitsoundVolume > 0 && !note->hitsoundDisabled)
        FlxG::sound()->play(Dynamic(backend::Paths::sound("hitsound")), ClientPrefs::data->hitsoundVolume, false, Dynamic(), true, Dynamic());

    // Hitting such a note counts as a miss and returns before the combo and judgement. The splash
    // comes before invalidateNote because it still reads the note.
    if (note->hitCausesMiss) {
        noteMiss(note);
        if (!splashDisabled(*note) && !note->isSustainNote) spawnNoteSplashOnNote(note);
        if (!note->isSustainNote) invalidateNote(note);
        return;
    }
    if (!note->isSustainNote) {
        // The combo goes up first because popUpScore draws it, and the cap keeps it within the
        // four digits drawn there. Hold pieces add no combo and get no judgement.
        combo = std::min(combo + 1, 9999);
        popUpScore(note);
    }
    if (auto* spr = strumOf(playerStrums, note->noteData)) spr->playAnim("confirm", true);
    // Brings the voices back after a miss silenced them. For a hold piece this is the only place
    // in the hit that does so.
    vocals->set_volume(1);
    // A head is removed at once. A hold piece stays in the group, and wasGoodHit keeps it from
    // being hit again.
    if (!note->isSustainNote) invalidateNote(note);
}

void EditorPlayState::opponentNoteHit(const Ref<Note>& note) {
    Ref<Note> keep = note;
    // With no opponent track of its own, the opponent sings on the shared one, which a player's
    // miss may have muted.
    if (flag(backend::PlaySession::chart, "needsVoices") && opponentVocals->get_length() <= 0) vocals->set_volume(1);
    if (auto* spr = strumOf(opponentStrums, static_cast<int32_t>(std::abs(note->noteData)))) {
        spr->playAnim("confirm", true);
        // The pose lasts one and a quarter steps, turned from song milliseconds into real seconds.
        // With a step of 150 ms it is 0.1875 s at rate 1 and 0.09375 s at rate 2.
        spr->resetAnim = Conductor::stepCrochet * 1.25 / 1000 / playbackRate;
    }
    note->hitByOpponent = true;
    if (!note->isSustainNote) invalidateNote(note);
}

// Counts a miss after clearing the note's duplicates: player notes in the same lane, of the same
// kind and less than 1 ms away. Heads at 2000.0 and 2000.6 ms therefore cost one miss, not two.
// The missed note itself is left for the caller to remove.
void EditorPlayState::noteMiss(const Ref<Note>& note) {
    Ref<Note> keep = note;
    // A copy of the list, because invalidateNote shortens the group while this loop runs.
    const std::vector<Ref<flixel::FlxBasic>> members = notes->members;
    for (const auto& member : members) {
        Ref<Note> other(Note::of(member.get()));
        if (other && other != note && other->alive && note->mustPress && other->noteData == note->noteData &&
            other->isSustainNote == note->isSustainNote && std::abs(other->strumTime - note->strumTime) < 1)
            invalidateNote(other);
    }

    // An early return in here leaves the counters, combo and voices untouched. With the option
    // off, each missed hold piece counts as a miss of its own.
    if (sustainsAsOneNote) {
        if (!note->parent) {
            // A long note missed at its head greys out whole and counts nothing.
            greyOutHold(*note);
            if (note->missed) return;
        } else if (note->isSustainNote) {
            if (note->missed) return;
            // Letting go of a long note is one miss: the rest of its tail no longer counts.
            if (note->parent->wasGoodHit) forOtherPieces(*note, dropPiece);
        }
    }

    ++songMisses;
    // The total grows while totalNotesHit does not, which lowers the accuracy: nine full hits and
    // then a miss give 9 / 10, or 90%.
    ++totalPlayed;
    RecalculateRating(true);
    vocals->set_volume(0);
    combo = 0;
}

// The note is destroyed here, so callers must be done reading it. Removal closes the gap in the
// group's list, which is why loops that may end up here walk a copy.
void EditorPlayState::invalidateNote(const Ref<Note>& note) {
    if (!note) return;
    note->kill();
    notes->remove(note, true);
    note->destroy();
}

// ---- judgement, pop-up and score ----

void EditorPlayState::popUpScore(const Ref<Note>& note) {
    // The distance in song milliseconds, early or late alike: a note at 1000 with the position at
    // 1030 and an offset of 10 gives 20.
    const double noteDiff = std::abs(note->strumTime - Conductor::songPosition + ClientPrefs::data->ratingOffset);
    vocals->set_volume(1);
    // Only its horizontal place and, at the end, the digits as text.
    auto anchor = runtime::make<flixel::text::FlxText>(0, 0, 0, std::to_string(combo), 32);
    anchor->screenCenterAxes(0x11);
    anchor->set_x(FlxG::width * 0.35);

    // Dividing by the rate judges in real time: 60 ms of song at rate 2 are 30 ms for the player.
    Ref<backend::Rating> rating = Conductor::judgeNote(ratingsData, noteDiff / playbackRate);
    totalNotesHit += rating->ratingMod;
    note->ratingMod = rating->ratingMod;
    // Must come before RecalculateRating, whose fullComboUpdate reads these hit counts.
    if (!note->ratingDisabled) ++rating->hits;
    note->rating = rating->name;
    if (rating->noteSplash && !splashDisabled(*note)) spawnNoteSplashOnNote(note);
    if (!note->ratingDisabled) {
        ++songHits;
        ++totalPlayed;
        RecalculateRating(false);
    }

    const double rate = playbackRate;
    auto& random = *FlxG::random();
    const auto& offsets = ClientPrefs::data->comboOffset;
    // Entries 0 and 1 move the rating and combo pictures, 2 and 3 the digits. The vertical ones
    // are subtracted, so a positive value moves up; without a list all are 0.
    const auto offset = [&](size_t i) { return offsets ? element(Dynamic(offsets), i) : 0.0; };
    const bool antialias = ClientPrefs::data->antialiasing;
    const bool hideHud = ClientPrefs::data->hideHud;

    auto ratingSpr = popUpPicture(rating->image, antialias);
    ratingSpr->set_x(anchor->get_x() - 40);
    ratingSpr->set_y(ratingSpr->get_y() - 60);
    // Speeds scale with the rate and accelerations with its square, so a pop-up follows the same
    // arc at any rate. At rate 2 it takes half the time.
    ratingSpr->acceleration().y = 550 * rate * rate;
    ratingSpr->velocity().y -= random.intRange(140, 175, {}) * rate;
    ratingSpr->velocity().x -= random.intRange(0, 10, {}) * rate;
    ratingSpr->visible = !hideHud && showRating;
    ratingSpr->set_x(ratingSpr->get_x() + offset(0));
    ratingSpr->set_y(ratingSpr->get_y() - offset(1));

    auto comboSpr = popUpPicture("combo", antialias);
    comboSpr->set_x(anchor->get_x());
    comboSpr->acceleration().y = random.intRange(200, 300, {}) * rate * rate;
    comboSpr->velocity().y -= random.intRange(140, 160, {}) * rate;
    comboSpr->visible = !hideHud && showCombo;
    comboSpr->set_x(comboSpr->get_x() + offset(0));
    comboSpr->set_y(comboSpr->get_y() - offset(1));
    comboSpr->set_y(comboSpr->get_y() + 60);
    comboSpr->velocity().x += random.intRange(1, 10, {}) * rate;

    // Pop-ups draw beneath the receptors.
    insert(indexOf(strumLineNotes), ratingSpr);
    if (!ClientPrefs::data->comboStacking) {
        if (lastRating) lastRating->kill();
        lastRating = ratingSpr;
    }
    const auto shrink = [](flixel::FlxSprite& s, double factor) {
        // The zero height keeps the proportions, and updateHitbox makes the reported size match
        // the new scale. A width of 301 at 0.7 becomes 210.
        s.setGraphicSize(std::floor(s.get_width() * factor), 0);
        s.updateHitbox();
    };
    shrink(*ratingSpr, 0.7);
    shrink(*comboSpr, 0.7);

    // At least three digits: a combo of 7 gives 0, 0, 7 and 1234 gives 1, 2, 3, 4.
    std::vector<int32_t> digits;
    if (combo >= 1000) digits.push_back((combo / 1000) % 10);
    digits.push_back((combo / 100) % 10);
    digits.push_back((combo / 10) % 10);
    digits.push_back(combo % 10);

    if (showCombo) insert(indexOf(strumLineNotes), comboSpr);
    if (!ClientPrefs::data->comboStacking) {
        if (lastCombo) lastCombo->kill();
        lastCombo = comboSpr;
    }
    // The old digits are only hidden here; the end of each one's own fade removes and destroys it.
    // With stacking on, the list stays empty and nothing is cut short.
    for (const Dynamic& old : lastScore->items)
        if (auto* spr = old.as<flixel::FlxSprite>()) spr->kill();
    lastScore->items.clear();

    double xThing = 0;
    std::string digitText;
    // One beat in real seconds: a beat of 500 ms at rate 2 gives 0.25.
    const double beatDelay = Conductor::crochet * 0.001 / rate;
    std::vector<PopUpSprite*> popUps{ratingSpr.get(), comboSpr.get()};
    for (size_t i = 0; i < digits.size(); ++i) {
        auto num = popUpPicture("num" + std::to_string(digits[i]), antialias);
        // Digits stand 43 pixels apart from 90 left of the anchor. With the anchor at 448 and no
        // offset they start at 358, 401 and 444.
        num->set_x(anchor->get_x() + 43.0 * static_cast<double>(i) - 90 + offset(2));
        num->set_y(num->get_y() + 80 - offset(3));
        if (!ClientPrefs::data->comboStacking) lastScore->items.emplace_back(num);
        shrink(*num, 0.5);
        num->acceleration().y = random.intRange(200, 300, {}) * rate * rate;
        num->velocity().y -= random.intRange(140, 160, {}) * rate;
        num->velocity().x = random.floatRange(-5, 5, {}) * rate;
        num->visible = !hideHud;
        if (showComboNum) insert(indexOf(strumLineNotes), num);
        Ref<EditorPlayState> keep(this);
        // The callback holds references to the screen and the digit, so both last until the fade
        // ends. The digit leaves the screen's list before it is destroyed.
        fadeOut(num, 0.2 / rate, beatDelay * 2, [keep, num] {
            keep->remove(num, true);
            num->destroy();
        });
        xThing = std::max(xThing, num->get_x());
        num->holdOnScreen();
        popUps.push_back(num.get());
        digitText += std::to_string(digits[i]);
    }
    // The combo picture goes 50 pixels right of the last digit's start, at 494 when that is 444.
    comboSpr->set_x(xThing + 50);
    keepAboveTheReceptors(popUps, *strumLineNotes);
    ratingSpr->holdOnScreen();
    comboSpr->holdOnScreen();
    anchor->set_text(digitText);

    fadeOut(ratingSpr, 0.2 / rate, beatDelay);
    Ref<EditorPlayState> keep(this);
    // Starting a beat after the rating's fade and lasting as long, this one ends later, so its
    // callback can destroy both pictures. It must run even when showCombo is off and the combo
    // picture was never inserted.
    fadeOut(comboSpr, 0.2 / rate, beatDelay * 2, [keep, anchor, comboSpr, ratingSpr] {
        anchor->destroy();
        for (const auto& spr : {comboSpr, ratingSpr}) {
            keep->remove(spr, true);
            spr->destroy();
        }
    });
}

void EditorPlayState::cachePopUpScore() {
    for (const Dynamic& r : ratingsData->items)
        if (auto* rating = r.as<backend::Rating>()) backend::Paths::image(rating->image);
    for (int i = 0; i < 10; ++i) backend::Paths::image("num" + std::to_string(i));
}

// Before anything is counted the percentage keeps its value, which avoids a division by zero. The
// combo class is refreshed first because updateScore prints it.
void EditorPlayState::RecalculateRating(bool badHit) {
    if (totalPlayed != 0) ratingPercent = std::clamp(totalNotesHit / totalPlayed, 0.0, 1.0);
    fullComboUpdate();
    updateScore(badHit);
}

void EditorPlayState::fullComboUpdate() {
    const auto hitsOf = [this](size_t i) {
        auto* r = i < ratingsData->items.size() ? ratingsData->items[i].as<backend::Rating>() : nullptr;
        return r ? r->hits : 0;
    };
    // Without misses, the highest rating index with a hit decides: forty hits at index 0 and one
    // at index 1 give "GFC". One to nine misses give "SDCB"; "Clear" remains for ten or more, and
    // for no counted hit at all.
    ratingFC = "Clear";
    if (songMisses > 0) {
        if (songMisses < 10) ratingFC = "SDCB";
    } else if (hitsOf(2) > 0 || hitsOf(3) > 0) {
        ratingFC = "FC";
    } else if (hitsOf(1) > 0) {
        ratingFC = "GFC";
    } else if (hitsOf(0) > 0) {
        ratingFC = "SFC";
    }
}

void EditorPlayState::updateScore(bool) {
    // Shows "?" until a note has counted. The percentage is cut, not rounded, to two decimals:
    // 0.98765 shows as 98.76%.
    const std::string rating =
        totalPlayed == 0 ? std::string("?")
                         : runtime::formatFloat(backend::CoolUtil::floorDecimal(ratingPercent * 100, 2)) + "% - " + ratingFC.value_or("null");
    scoreTxt->set_text("Hits: " + std::to_string(songHits) + " | Misses: " + std::to_string(songMisses) + " | Rating: " + rating);
}

void EditorPlayState::spawnNoteSplashOnNote(const Ref<Note>& note) {
    if (!note) return;
    // The splash appears at the receptor, not where the note was; a lane without a receptor gets
    // none.
    if (auto* strum = strumOf(playerStrums, note->noteData)) spawnNoteSplash(strum->x, strum->y, note->noteData, note);
}

void EditorPlayState::spawnNoteSplash(double x, double y, int32_t lane, const Ref<Note>& note) {
    spawnSplash(*grpNoteSplashes, x, y, lane, note);
}

}  // namespace states::editors
