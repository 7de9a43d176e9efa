// Lane input and note matching, and what a hit does: judgement, score pop-ups, splashes and
// the receptor light.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Paths.h"
#include "backend/Rating.h"
#include "flixel/FlxG.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/Character.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "openfl/events/KeyboardEvent.h"
#include "states/PlayState.h"
#include "states/NoteLanes.h"
#include "states/PlaySupport.h"
#include "states/PopUps.h"

namespace states {

using backend::ClientPrefs;
using backend::Conductor;
using flixel::FlxG;
using flixel::input::FlxInputState;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using namespace play;

namespace {

// The shared input actions; a game started without its usual set-up gets them here.
backend::Controls& inputActions() {
    if (!backend::Controls::instance) backend::Controls::instance = runtime::make<backend::Controls>();
    return *backend::Controls::instance;
}

// A null list, a lane outside the list and a false entry all mean "not blocked", so a list shorter
// than the lane count blocks just the lanes it covers. The sign is tested before the cast, which
// would turn -1 into a huge index.
bool laneBlocked(const Ref<runtime::ArrayObj>& blocked, int32_t lane) {
    return blocked && lane >= 0 && static_cast<size_t>(lane) < blocked->items.size() && runtime::isTrue(blocked->items[lane]);
}

bool isStop(const Dynamic& answer, const char* marker) { return answer.isString() && runtime::toString(answer) == marker; }

// The lane is clamped to the list: with four names, lane 6 sings names[3] and lane -1 sings
// names[0]. An empty or null list gives an empty string, leaving callers with only their suffix.
std::string singAnimation(const Ref<runtime::ArrayObj>& names, int32_t lane) {
    if (!names || names->items.empty()) return std::string();
    const auto last = static_cast<int32_t>(names->items.size()) - 1;
    return runtime::toString(names->items[std::max(0, std::min(lane, last))]);
}

// Judged by the offsets table alone: an animation without an entry there counts as missing, and
// the callers then leave the current pose as it is.
bool hasAnimation(const objects::Character& c, const char* name) { return c.animOffsets && c.animOffsets->exists(Dynamic(name)); }

bool splashDisabled(const Note& note) { return note.noteSplashData && runtime::isTrue(field(Dynamic(note.noteSplashData), "disabled")); }

Dynamic noteTypeValue(const Note& note) { return note.get_noteType() ? Dynamic(*note.get_noteType()) : Dynamic(); }

}  // namespace

// Any state other than JUST_PRESSED and JUST_RELEASED is answered as "held down".
bool PlayState::actionState(const Dynamic& action, int32_t state) const {
    const std::string name = runtime::toString(action);
    if (state == FlxInputState::JUST_PRESSED) return inputActions().justPressed(name);
    if (state == FlxInputState::JUST_RELEASED) return inputActions().justReleased(name);
    return inputActions().pressed(name);
}

// Feeds the test every key code bound to a lane, in lane order, until it accepts one. A test that
// keeps returning false therefore visits them all, which is how laneKeys collects its set.
bool PlayState::anyLaneKey(const std::function<bool(int32_t)>& test) const {
    const Ref<runtime::MapObj>& binds = inputActions().keyboardBinds;
    if (!binds || !keysArray) return false;
    for (const Dynamic& action : keysArray->items)
        if (const runtime::ArrayObj* keys = binds->get(action).arrayPtr())
            for (const Dynamic& code : keys->items)
                if (code.isNumber() && test(runtime::toInt(code))) return true;
    return false;
}

std::set<int32_t> PlayState::laneKeys() const {
    std::set<int32_t> codes;
    anyLaneKey([&codes](int32_t code) {
        codes.insert(code);
        return false;
    });
    return codes;
}

bool PlayState::isLaneKey(int32_t code) const {
    return anyLaneKey([code](int32_t held) { return held == code; });
}

// Lane keys are handed over as the ones to leave out, so a key bound both to a lane and to this
// action is left to the lane.
bool PlayState::songActionJustPressed(const char* action) const {
    return inputActions().justPressedApartFrom(action, [this](int32_t code) { return isLaneKey(code); });
}

bool PlayState::songKeyJustPressed(int32_t code) const { return FlxG::keys()->checkStatus(code, FlxInputState::JUST_PRESSED) && !isLaneKey(code); }

// ---- key events ----

void PlayState::onKeyPress(const Dynamic& event) {
    auto* e = event.as<openfl::events::KeyboardEvent>();
    if (!e) return;
    const int32_t key = getKeyFromEvent(keysArray, e->keyCode);
    // Holding a key down repeats the key-down event; the JUST_PRESSED test keeps the repeats from
    // hitting further notes. An unbound key arrives as lane -1, which keyPressed turns away.
    if (!dpause && FlxG::keys()->checkStatus(e->keyCode, FlxInputState::JUST_PRESSED)) keyPressed(key);
}

void PlayState::onKeyRelease(const Dynamic& event) {
    auto* e = event.as<openfl::events::KeyboardEvent>();
    if (!e) return;
    const int32_t key = getKeyFromEvent(keysArray, e->keyCode);
    if (key > -1 && !dpause) keyReleased(key);
}

// The result is the index of the action in `arr`, which callers use as the lane, or -1 when
// nothing matches. The first match wins: a key bound to lanes 1 and 3 plays lane 1.
int32_t PlayState::getKeyFromEvent(const Ref<runtime::ArrayObj>& arr, int32_t key) {
    if (key == -1 || !arr) return -1;
    const Ref<runtime::MapObj>& binds = inputActions().keyboardBinds;
    if (!binds) return -1;
    for (size_t i = 0; i < arr->items.size(); ++i) {
        auto* keys = binds->get(arr->items[i]).as<runtime::ArrayObj>();
        if (!keys) continue;
        for (const Dynamic& code : keys->items)
            if (code.isNumber() && runtime::toInt(code) == key) return static_cast<int32_t>(i);
    }
    return -1;
}

void PlayState::keyPressed(int32_t key) {
    // The null test on playerStrums has to stay ahead of get_length(). A press refused here
    // reaches neither the scripts nor keysPressed.
    if (cpuControlled || paused || inCutscene || key < 0 || !playerStrums || key >= playerStrums->get_length() || !generatedMusic ||
        endingSong || (boyfriend && boyfriend->stunned))
        return;
    if (isStop(callOnScripts("onKeyPressPre", Dynamic(list({key}))), Function_Stop)) return;

    // For the length of this call the clock is moved to the music's own time, so popUpScore judges
    // the hit by when the key went down rather than by the last frame's position. During the
    // countdown (negative position) it stays as it is. An early return added before the restore
    // below would leave the clock shifted.
    const double lastTime = Conductor::songPosition;
    if (Conductor::songPosition >= 0 && musicPlays()) Conductor::songPosition = FlxG::sound()->music->get_time();

    // Candidates are gathered before anything is hit, because a hit removes notes from the group
    // being walked. Sustain pieces are left out: keysCheck takes those while the key is held.
    std::vector<Ref<Note>> candidates;
    if (!laneBlocked(strumsBlocked, key))
        for (const auto& member : notes->members) {
            auto* n = dynamic_cast<Note*>(member.get());
            if (n && n->canBeHit && n->mustPress && !n->tooLate && !n->wasGoodHit && !n->blockHit && !n->isSustainNote && n->noteData == key)
                candidates.emplace_back(n);
        }
    // The front candidate is the one to hit; the stable sort keeps group order between notes that
    // rank the same.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Ref<Note>& a, const Ref<Note>& b) { return sortHitNotes(a, b) < 0; });

    if (!candidates.empty()) {
        Ref<Note> chosen = candidates[0];
        if (candidates.size() > 1) {
            const Ref<Note>& second = candidates[1];
            if (second->noteData == chosen->noteData) {
                // With notes at 1000 ms and 1000.4 ms the gap is 0.4, so the second is removed,
                // otherwise it would need a press of its own. With 1000 ms and 1080 ms the second
                // stays for the next press.
                if (std::abs(second->strumTime - chosen->strumTime) < 1.0)
                    invalidateNote(second);  // a duplicate stacked on the chosen note
                else if (second->strumTime < chosen->strumTime)
                    chosen = second;
            }
        }
        goodNoteHit(chosen);
    } else if (!ClientPrefs::data->ghostTapping) {
        // Reached only with ghost tapping off; with it on, a press that finds no note goes
        // unpunished here.
        callOnScripts("onGhostTap", Dynamic(list({key})));
        noteMissPress(key);
    }

    // Each lane is recorded once, however often it is pressed.
    bool known = false;
    for (const Dynamic& k : keysPressed->items) known = known || (k.isNumber() && runtime::toInt(k) == key);
    if (!known) keysPressed->items.emplace_back(key);
    Conductor::songPosition = lastTime;

    auto* spr = strumOf(playerStrums, key);
    // Comes after the hit on purpose: goodNoteHit may just have started "confirm" on this
    // receptor, and "pressed" must not replace it.
    if (spr && !laneBlocked(strumsBlocked, key) && spr->animation().get_name() != "confirm") {
        spr->playAnim("pressed");
        spr->resetAnim = 0;
    }
    callOnScripts("onKeyPress", Dynamic(list({key})));
}

void PlayState::keyReleased(int32_t key) {
    // Looser than keyPressed: a stunned player, a cutscene or the end of the song does not block a
    // release, so a receptor does not stay lit because its key was let go at such a moment.
    if (cpuControlled || !startedCountdown || paused || key < 0 || !playerStrums || key >= playerStrums->get_length()) return;
    if (isStop(callOnScripts("onKeyReleasePre", Dynamic(list({key}))), Function_Stop)) return;
    if (auto* spr = strumOf(playerStrums, key)) {
        spr->playAnim("static");
        spr->resetAnim = 0;
    }
    callOnScripts("onKeyRelease", Dynamic(list({key})));
}

void PlayState::keysCheck() {
    std::vector<bool> holdArray, pressArray, releaseArray;
    for (const Dynamic& action : keysArray->items) holdArray.push_back(actionState(action, FlxInputState::PRESSED));
    // Under `dpause` both lists stay empty, so the press and release loops below do nothing, while
    // held lanes are still read.
    if (!dpause) {
        pressArray = padLanes(inputActions(), *keysArray, FlxInputState::JUST_PRESSED);
        releaseArray = padLanes(inputActions(), *keysArray, FlxInputState::JUST_RELEASED);
    }
    const auto any = [](const std::vector<bool>& v) { return std::find(v.begin(), v.end(), true) != v.end(); };

    // Pad presses join the keyboard's path here; keyboard ones come in through onKeyPress.
    for (size_t i = 0; i < pressArray.size(); ++i)
        if (pressArray[i] && !laneBlocked(strumsBlocked, static_cast<int32_t>(i))) keyPressed(static_cast<int32_t>(i));

    if (startedCountdown && !inCutscene && !(boyfriend && boyfriend->stunned) && generatedMusic) {
        if (!notes->members.empty()) {
            const std::vector<Ref<flixel::FlxBasic>> members = notes->members;  // hits may change the group
            for (const auto& member : members) {
                Ref<Note> n(dynamic_cast<Note*>(member.get()));
                if (!n) continue;
                const int32_t lane = n->noteData;
                const bool held = lane >= 0 && static_cast<size_t>(lane) < holdArray.size() && holdArray[lane];
                bool qualifies = !laneBlocked(strumsBlocked, lane) && n->canBeHit && n->mustPress && !n->tooLate && !n->wasGoodHit && !n->blockHit;
                // In this mode a tail piece counts only if its head was hit, so missing the head
                // loses the whole tail. A piece without a parent never qualifies.
                if (sustainsAsOneNote) qualifies = qualifies && n->parent && n->parent->wasGoodHit;
                // Holding the lane is enough for a sustain piece; any other note needs a fresh
                // press through keyPressed.
                if (qualifies && n->isSustainNote && held) goodNoteHit(n);
            }
        }
        if (!any(holdArray) || endingSong) playerDance();
    }

    // One release on any lane also releases each blocked lane, which puts a receptor that was
    // blocked while lit back to "static".
    if (any(releaseArray))
        for (size_t i = 0; i < releaseArray.size(); ++i)
            if (releaseArray[i] || laneBlocked(strumsBlocked, static_cast<int32_t>(i))) keyReleased(static_cast<int32_t>(i));
}

// Negative means `a` is hit first. Priority outranks time: a normal note at 1200 ms comes before a
// low-priority one at 1000 ms. Within the same priority the earlier note wins.
int32_t PlayState::sortHitNotes(const Ref<Note>& a, const Ref<Note>& b) {
    if (a->lowPriority && !b->lowPriority) return 1;
    if (!a->lowPriority && b->lowPriority) return -1;
    return a->strumTime < b->strumTime ? -1 : (a->strumTime > b->strumTime ? 1 : 0);
}

void PlayState::invalidateNote(const Ref<Note>& note) {
    if (!note) return;
    // The note leaves the group before it is destroyed, so the group never holds a dead one.
    // Removal shortens the member list, so loops that can end up here must walk a copy, and the
    // caller needs its own Ref, since the group's is dropped.
    note->kill();
    if (notes) notes->remove(note, true);
    note->destroy();
}

// ---- hits ----

Dynamic PlayState::noteHookArgs(const Ref<Note>& note, bool roundLane) const {
    // The first argument is the note's index in the group, so hooks must be sent before
    // invalidateNote takes it out. `roundLane` decides whether scripts receive the lane as an
    // integer (player hits) or as a floating-point number (opponent hits).
    const double lane = std::abs(static_cast<double>(note->noteData));
    return Dynamic(list({notes->indexOf(note), roundLane ? Dynamic(static_cast<int32_t>(std::lround(lane))) : Dynamic(lane),
                         noteTypeValue(*note), note->isSustainNote}));
}

void PlayState::sendNoteHook(const char* name, const Ref<Note>& note, bool roundLane) {
    // Spares the index search and the argument list when no script is loaded, as this runs for
    // every hit.
    if (luaArray->items.empty() && hscriptArray->items.empty()) return;
    // Lua gets plain values, HScript the note itself. A stop answer from Lua only keeps the
    // HScript side from being called; the hit goes on either way.
    const Dynamic answer = callOnLuas(name, noteHookArgs(note, roundLane));
    if (!isStop(answer, Function_Stop) && !isStop(answer, Function_StopHScript) && !isStop(answer, Function_StopAll))
        callOnHScript(name, Dynamic(list({Dynamic(note)})));
}

void PlayState::goodNoteHit(const Ref<Note>& note) {
    // wasGoodHit makes a second call for the same note harmless, and the bot passes over notes
    // marked to be ignored.
    if (!note || note->wasGoodHit || (cpuControlled && note->ignoreNote)) return;
    // The argument may refer to a Ref that a script or invalidateNote clears; this copy keeps the
    // note alive to the end of the call.
    Ref<Note> keep = note;
    sendNoteHook("goodNoteHitPre", note, true);
    // Set after the pre-hook, so scripts there still see the note as not yet hit.
    note->wasGoodHit = true;

    if (ClientPrefs::data->hitsoundVolume > 0 && !note->hitsoundDisabled)
        FlxG::sound()->play(Dynamic(backend::Paths::sound(note->hitsound)), ClientPrefs::data->hitsoundVolume, false, Dynamic(), true, Dynamic());

    // Hitting such a note is itself the mistake: it goes to noteMiss and returns before the combo,
    // score and health gain below.
    if (note->hitCausesMiss) {
        if (!note->noMissAnimation && note->get_noteType() == std::optional<std::string>("Hurt Note") && boyfriend &&
            hasAnimation(*boyfriend, "hurt")) {
            boyfriend->playAnim("hurt", true);
            boyfriend->specialAnim = true;
        }
        noteMiss(note);
        if (!splashDisabled(*note) && !note->isSustainNote) spawnNoteSplashOnNote(note);
        if (!note->isSustainNote) invalidateNote(note);
        return;
    }

    if (!note->noAnimation) {
        const std::string anim = singAnimation(singAnimations, note->noteData) + note->animSuffix;
        objects::Character* singer = note->gfNote ? gf.get() : boyfriend.get();
        if (singer) {
            singer->playAnim(anim, true);
            singer->holdTimer = 0;
            if (note->get_noteType() == std::optional<std::string>("Hey!")) {
                // Played after the sing animation so that it replaces it; a character without the
                // pose keeps singing.
                const char* hey = singer == gf.get() ? "cheer" : "hey";
                if (hasAnimation(*singer, hey)) {
                    singer->playAnim(hey, true);
                    singer->specialAnim = true;
                    singer->heyTimer = 0.6;
                }
            }
        }
    }

    if (cpuControlled) {
        // The bot never releases a key, so its receptor light gets a time limit in seconds. With
        // stepCrochet at 125 ms that is 125 * 1.25 / 1000 = 0.15625 s, halved at playback rate 2.
        // A player's light lasts until keyReleased.
        strumPlayAnim(false, static_cast<int32_t>(std::abs(note->noteData)), Conductor::stepCrochet * 1.25 / 1000 / get_playbackRate());
    } else if (auto* spr = strumOf(playerStrums, note->noteData)) {
        spr->playAnim("confirm", true);
    }
    vocals->set_volume(1);

    if (!note->isSustainNote) {
        // Raised before popUpScore, which draws the new value. The cap matches the four digits the
        // pop-up has room for.
        combo = std::min(combo + 1, 9999);
        popUpScore(note);
    }
    // With sustains treated as one note only the head heals; otherwise every tail piece adds its
    // own share.
    if (!(sustainsAsOneNote && note->isSustainNote)) set_health(health_ + note->hitHealth * healthGain);
    sendNoteHook("goodNoteHit", note, true);
    // Sustain pieces stay in the group after being hit; wasGoodHit is what keeps keysCheck from
    // hitting them again each frame.
    if (!note->isSustainNote) invalidateNote(note);
}

void PlayState::opponentNoteHit(const Ref<Note>& note) {
    Ref<Note> keep = note;
    sendNoteHook("opponentNoteHitPre", note, false);
    if (songName != "tutorial") camZooming = true;

    if (note->get_noteType() == std::optional<std::string>("Hey!") && dad && hasAnimation(*dad, "hey")) {
        dad->playAnim("hey", true);
        dad->specialAnim = true;
        dad->heyTimer = 0.6;
    } else if (!note->noAnimation) {
        // An alt section overrides the note's own suffix, except when the section belongs to gf.
        std::string suffix = note->animSuffix;
        const Dynamic section = sectionAt(curSection);
        if (flag(section, "altAnim") && !flag(section, "gfSection")) suffix = "-alt";
        objects::Character* singer = note->gfNote ? gf.get() : dad.get();
        if (singer) {
            singer->playAnim(singAnimation(singAnimations, note->noteData) + suffix, true);
            singer->holdTimer = 0;
        }
    }
    // With an empty opponent track `vocals` is the only voice track left to hear, so the
    // opponent's hits must bring it back up too.
    if (opponentVocals->get_length() <= 0) vocals->set_volume(1);
    strumPlayAnim(true, static_cast<int32_t>(std::abs(note->noteData)), Conductor::stepCrochet * 1.25 / 1000 / get_playbackRate());
    note->hitByOpponent = true;
    sendNoteHook("opponentNoteHit", note, false);
    if (!note->isSustainNote) invalidateNote(note);
}

void PlayState::strumPlayAnim(bool isDad, int32_t id, double time) {
    if (auto* spr = strumOf(isDad ? opponentStrums : playerStrums, id)) {
        spr->playAnim("confirm", true);
        spr->resetAnim = time;
    }
}

void PlayState::spawnNoteSplashOnNote(const Ref<Note>& note) {
    if (!note) return;
    if (auto* strum = strumOf(playerStrums, note->noteData)) spawnNoteSplash(strum->x, strum->y, note->noteData, note);
}

void PlayState::spawnNoteSplash(double x, double y, int32_t data, const Ref<Note>& note) {
    spawnSplash(*grpNoteSplashes, x, y, data, note);
}

// ---- judgement and pop-up ----

namespace {

struct PopUpStyle {
    std::string prefix, suffix;
    bool antialias;
};

PopUpStyle popUpStyle(const std::optional<std::string>& ui) {
    // For "normal" the names stay bare ("num5") and the player's antialiasing setting holds. A set
    // called "pixel" that counts as a pixel set gives "pixelUI/num5-pixel" with no smoothing.
    PopUpStyle s{"", "", ClientPrefs::data->antialiasing};
    if (ui.value_or("") != "normal") {
        const bool pixel = backend::PlaySession::isPixelSet(ui);
        s.prefix = ui.value_or("") + "UI/";
        if (pixel) s.suffix = "-pixel";
        s.antialias = !pixel;
    }
    return s;
}

// A faded pop-up leaves its group as well, so a long song does not pile up dead sprites.
void retire(const Ref<flixel::group::FlxSpriteGroup>& group, const Ref<flixel::FlxSprite>& spr) {
    if (group) group->remove(spr, true);
    spr->destroy();
}

}  // namespace

void PlayState::popUpScore(const Ref<Note>& note) {
    // Early and late count alike. A note at 1000 ms hit at 1030 ms with a rating offset of 10 is
    // |1000 - 1030 + 10| = 20 ms off.
    const double noteDiff = std::abs(note->strumTime - Conductor::songPosition + ClientPrefs::data->ratingOffset);
    vocals->set_volume(1);
    if (!ClientPrefs::data->comboStacking && comboGroup->get_length() > 0) {
        // Walks a copy, since members are taken out on the way. Removing without splicing leaves
        // empty slots in the group, hence the null test.
        const std::vector<Ref<flixel::FlxBasic>> members = comboGroup->members();
        for (const auto& m : members) {
            if (!m) continue;
            Ref<flixel::FlxSprite> spr(dynamic_cast<flixel::FlxSprite*>(m.get()));
            if (spr) comboGroup->remove(spr, false);
            m->destroy();
        }
    }
    const double placement = FlxG::width * 0.35;
    // Dividing by the playback rate turns song time into real time: 90 ms of song at rate 1.5 is
    // judged as 60 ms, so timing windows feel the same at any speed.
    Ref<backend::Rating> daRating = Conductor::judgeNote(ratingsData, noteDiff / get_playbackRate());
    totalNotesHit += daRating->ratingMod;
    note->ratingMod = daRating->ratingMod;
    note->rating = daRating->name;
    if (!note->ratingDisabled) ++daRating->hits;
    if (daRating->noteSplash && !splashDisabled(*note)) spawnNoteSplashOnNote(note);

    // Practice and the bot earn no score and leave the hit counts alone. A note with its rating
    // disabled still scores, but does not count towards the accuracy.
    if (!practiceMode && !cpuControlled) {
        songScore += daRating->score;
        if (!note->ratingDisabled) {
            ++songHits;
            ++totalPlayed;
            RecalculateRating(false);
        }
    }

    const PopUpStyle style = popUpStyle(stageUI);
    const bool pixel = get_isPixelStage();
    const double rate = get_playbackRate();
    auto& random = *FlxG::random();
    const auto& offsets = ClientPrefs::data->comboOffset;
    // Entries 0 and 1 move the judgement picture, 2 and 3 the digits. The vertical ones are
    // subtracted, so a positive value moves up. Without a list everything counts as 0.
    const auto offset = [&](size_t i) { return offsets ? element(Dynamic(offsets), i) : 0.0; };

    auto rating = popUpPicture(style.prefix + daRating->image + style.suffix, style.antialias);
    rating->set_x(placement - 40);
    rating->set_y(rating->get_y() - 60);
    // Speeds scale with the rate and accelerations with its square, so the arc keeps its height
    // and only runs faster: at rate 2, double the launch speed against four times the pull peaks
    // at the same point in half the time.
    rating->acceleration().y = 550 * rate * rate;
    rating->velocity().y -= random.intRange(140, 175, {}) * rate;
    rating->velocity().x -= random.intRange(0, 10, {}) * rate;
    rating->visible = !ClientPrefs::data->hideHud && showRating;
    rating->set_x(rating->get_x() + offset(0));
    rating->set_y(rating->get_y() - offset(1));

    auto comboSpr = popUpPicture(style.prefix + "combo" + style.suffix, style.antialias);
    comboSpr->set_x(placement);
    comboSpr->acceleration().y = random.intRange(200, 300, {}) * rate * rate;
    comboSpr->velocity().y -= random.intRange(140, 160, {}) * rate;
    comboSpr->visible = !ClientPrefs::data->hideHud && showCombo;
    comboSpr->set_x(comboSpr->get_x() + offset(0));
    comboSpr->set_y(comboSpr->get_y() - offset(1));
    comboSpr->set_y(comboSpr->get_y() + 60);
    comboSpr->velocity().x += random.intRange(1, 10, {}) * rate;
    comboGroup->add(rating);

    const auto shrink = [](flixel::FlxSprite& s, double factor) {
        // A height of 0 keeps the proportions. The hitbox has to follow, or width and height would
        // still describe the unscaled picture.
        s.setGraphicSize(std::floor(s.get_width() * factor), 0);
        s.updateHitbox();
    };
    if (!pixel) {
        shrink(*rating, 0.7);
        shrink(*comboSpr, 0.7);
    } else {
        shrink(*rating, daPixelZoom * 0.85);
        shrink(*comboSpr, daPixelZoom * 0.85);
    }

    // Three digits, four from a combo of 1000 on.
    const size_t digitCount = combo >= 1000 ? 4 : 3;
    std::array<int32_t, 4> digits{};
    // Fills from the right: combo 57 puts 7 in slot 2, 5 in slot 1 and 0 in slot 0, drawn as
    // "057".
    for (int32_t k = 0, unit = 1; k < static_cast<int32_t>(digitCount); ++k, unit *= 10) digits[digitCount - 1 - k] = (combo / unit) % 10;
    if (showCombo) comboGroup->add(comboSpr);

    double xThing = 0;
    const double beatDelay = Conductor::crochet * 0.001 / rate;
    // Borrowed pointers, with room for the judgement, the combo picture and four digits. More
    // digits would need a larger array.
    std::array<PopUpSprite*, 2 + 4> popUps{rating.get(), comboSpr.get()};
    size_t popUpCount = 2;
    for (size_t k = 0; k < digitCount; ++k) {
        auto num = popUpPicture(style.prefix + "num" + std::to_string(digits[k]) + style.suffix, style.antialias);
        // Digits stand 43 pixels apart. On a 1280-wide screen placement is 448, so with no offset
        // three digits start at 358, 401 and 444.
        num->set_x(placement + 43.0 * static_cast<double>(k) - 90 + offset(2));
        num->set_y(num->get_y() + 80 - offset(3));
        shrink(*num, pixel ? daPixelZoom : 0.5);
        num->acceleration().y = random.intRange(200, 300, {}) * rate * rate;
        num->velocity().y -= random.intRange(140, 160, {}) * rate;
        num->velocity().x = random.floatRange(-5, 5, {}) * rate;
        num->visible = !ClientPrefs::data->hideHud;
        num->antialiasing = style.antialias;
        if (showComboNum) comboGroup->add(num);
        // The callback's own Ref keeps the digit alive after this pass of the loop, even when
        // showComboNum is off and the group never got it.
        fadeOut(num, 0.2 / rate, beatDelay * 2, [group = comboGroup, num] { retire(group, num); });
        xThing = std::max(xThing, num->get_x());
        num->holdOnScreen();
        popUps[popUpCount++] = num.get();
    }
    // Replaces the horizontal position set earlier: the combo picture sits 50 pixels right of the
    // last digit's left edge (444 gives 494), so it follows the digits' offset sideways.
    comboSpr->set_x(xThing + 50);
    // Needs the final positions, so it stays after the last horizontal move.
    keepAboveTheReceptors(std::span(popUps.data(), popUpCount), *strumLineNotes);
    rating->holdOnScreen();
    comboSpr->holdOnScreen();
    fadeOut(rating, 0.2 / rate, beatDelay);
    // The judgement starts fading after one beat and this picture after two, so by now both are
    // invisible and can be retired together. This runs even when showCombo is off, or the
    // judgement would never be removed.
    fadeOut(comboSpr, 0.2 / rate, beatDelay * 2, [group = comboGroup, comboSpr, rating] {
        retire(group, comboSpr);
        retire(group, rating);
    });
}

// Shares popUpStyle with popUpScore so that the names agree; a change to how one of them builds a
// name must be made in the other as well.
std::vector<std::string> PlayState::popUpPictures(const std::optional<std::string>& ui, const runtime::ArrayObj& ratings) {
    const PopUpStyle style = popUpStyle(ui);
    std::vector<std::string> names;
    for (const Dynamic& r : ratings.items)
        if (auto* rating = r.as<backend::Rating>()) names.push_back(style.prefix + rating->image + style.suffix);
    for (int i = 0; i < 10; ++i) names.push_back(style.prefix + "num" + std::to_string(i) + style.suffix);
    return names;
}

void PlayState::cachePopUpScore() {
    // The pictures themselves are not kept here: the calls load them ahead of the first hit
    // instead of in the middle of play.
    for (const std::string& name : popUpPictures(stageUI, *ratingsData)) backend::Paths::image(name);
}

}  // namespace states
