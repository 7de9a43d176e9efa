// Misses, health and death; the rating, the score line and the health icons.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/ClientPrefs.h"
#include "backend/ByClassName.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "backend/Rating.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/Bar.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "objects/Note.h"
#include "states/NoteLanes.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace states {

using backend::ClientPrefs;
using flixel::FlxG;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using namespace play;

namespace {

// A script can answer with a value of some other type; only the exact stop string counts as a
// veto, so null, numbers and booleans let the caller go on.
bool isStop(const Dynamic& answer) { return answer.isString() && runtime::toString(answer) == PlayState::Function_Stop; }

// The shortest text of a number with at most 15 significant digits: 100, 91.75.
std::string shortNumber(double v) {
    // Fifteen digits with sign, point and exponent fit well within 64 characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

void setIconFrame(objects::HealthIcon* icon, int32_t frame) {
    if (icon && icon->animation().curAnim()) icon->animation().set_frameIndex(frame);
}

}  // namespace

// ---- misses ----

void PlayState::noteMiss(const Ref<Note>& daNote) {
    // The parameter refers to a Ref owned elsewhere, so this second reference keeps the note alive
    // through the invalidations and script calls below.
    Ref<Note> keep = daNote;
    if (daNote->mustPress) {
        // A copy is walked so that invalidateNote may change the group without disturbing the
        // loop.
        const std::vector<Ref<flixel::FlxBasic>> members = notes->members;
        for (const auto& member : members) {
            Ref<Note> other(dynamic_cast<Note*>(member.get()));
            // Stacked duplicates count as one miss: same lane, same kind, and less than 1 apart in
            // strumTime. Notes at 1000 and 1000.5 are merged, notes at 1000 and 1001 are missed
            // separately.
            if (other && other != daNote && other->alive && other->noteData == daNote->noteData &&
                other->isSustainNote == daNote->isSustainNote && std::abs(other->strumTime - daNote->strumTime) < 1)
                invalidateNote(other);
        }
    }
    noteMissCommon(daNote->noteData, daNote);
    // The hook goes out after the counters are updated, and also when noteMissCommon returned
    // early for a piece already missed.
    sendNoteHook("noteMiss", daNote, false);
}

void PlayState::noteMissPress(int32_t direction) {
    // With ghost tapping on, a key press that meets no note costs nothing and makes no sound.
    if (ClientPrefs::data->ghostTapping) return;
    noteMissCommon(direction);
    auto& random = *FlxG::random();
    const int32_t which = random.intRange(1, 3, {});
    FlxG::sound()->play(Dynamic(backend::Paths::sound("missnote" + std::to_string(which))), random.floatRange(0.1, 0.2, {}), false,
                        Dynamic(), true, Dynamic());
    callOnScripts("noteMissPress", Dynamic(list({direction})));
}

void PlayState::noteMissCommon(int32_t direction, const Ref<Note>& note) {
    double subtract = note ? note->missHealth : 0.05;
    if (note && sustainsAsOneNote) {
        if (!note->parent) {
            if (note->missed) return;
            // A missed head pays for its whole hold at once when greyOutHold answers true:
            // missHealth 0.1 with four tail pieces becomes 0.5.
            if (greyOutHold(*note)) subtract *= static_cast<double>(note->tail->items.size() + 1);
        } else if (note->isSustainNote) {
            if (note->missed) return;
            // A piece lost after its head was hit takes the other pieces with it.
            if (note->parent->wasGoodHit) forOtherPieces(*note, dropPiece);
        }
    }
    if (instakillOnMiss) {
        vocals->set_volume(0);
        opponentVocals->set_volume(0);
        // Passing true lets the death check ignore the remaining health. The miss is still counted
        // below, whatever the check returns.
        doDeathCheck(true);
    }
    // Saved before the reset, since the sad reaction further down depends on the combo that was
    // lost.
    const int32_t lastCombo = combo;
    combo = 0;
    set_health(health_ - subtract * healthLoss);
    if (!practiceMode) songScore -= 10;
    if (!endingSong) ++songMisses;
    // Raising totalPlayed without totalNotesHit lowers the rating: 9 of 9 becomes 9 of 10, or 90%.
    // It also rises while the song is ending, when songMisses no longer does.
    ++totalPlayed;
    RecalculateRating(true);

    objects::Character* singer = boyfriend.get();
    if ((note && note->gfNote) || flag(sectionAt(curSection), "gfSection")) singer = gf.get();
    if (singer && !(note && note->noMissAnimation) && singer->hasMissAnimations) {
        const std::string suffix = note ? note->animSuffix : std::string();
        // The direction is clamped into the list, so with four animations 7 becomes 3 and -1
        // becomes 0.
        const auto last = static_cast<int32_t>(singAnimations->items.size()) - 1;
        const std::string anim = runtime::toString(singAnimations->items[std::max(0, std::min(direction, last))]) + "miss" + suffix;
        singer->playAnim(anim, true);
        // Losing a combo of 6 or more triggers this, 5 does not, and gf does not react to her own
        // miss.
        if (singer != gf.get() && lastCombo > 5 && gf && gf->animOffsets->exists(Dynamic("sad"))) {
            gf->playAnim("sad", true);
            gf->specialAnim = true;
        }
    }
    vocals->set_volume(0);
}

// ---- health and death ----

double PlayState::set_health(double value) {
    // The value is stored unclamped, and death is not checked here. The early return below skips
    // only the bar and the icons.
    health_ = value;
    if (!iconsAnimations || !healthBar || !healthBar->enabled) return health_;
    // The bar asks its own function for the value instead of using the argument. The result is
    // clamped to the bounds and mapped to a percentage: with bounds 0 to 2, 0.5 gives 25 and 2.4
    // gives 100. Equal bounds or an answer that is no number give 0, which also avoids a division
    // by zero.
    if (!healthBar->valueFunction.isNull()) {
        const Dynamic v = runtime::call(healthBar->valueFunction, {});
        double percent = 0;
        if (v.isNumber()) {
            double x = runtime::toFloat(v);
            const Dynamic lo = field(Dynamic(healthBar->bounds), "min"), hi = field(Dynamic(healthBar->bounds), "max");
            if (lo.isNumber()) x = std::max(x, runtime::toFloat(lo));
            if (hi.isNumber()) x = std::min(x, runtime::toFloat(hi));
            const double min = number(lo), max = number(hi, 1);
            percent = max != min ? (x - min) / (max - min) * 100 : 0;
        }
        healthBar->set_percent(percent);
    }
    // Frame 1 is shown below 20 for iconP1 and above 80 for iconP2; at exactly 20 or 80 both icons
    // stay on frame 0.
    setIconFrame(iconP1.get(), healthBar->get_percent() < 20 ? 1 : 0);
    setIconFrame(iconP2.get(), healthBar->get_percent() > 80 ? 1 : 0);
    return health_;
}

bool PlayState::doDeathCheck(bool skipHealthCheck) {
    // skipHealthCheck only has an effect together with instakillOnMiss. practiceMode and isDead
    // block both ways of dying, so one death is not handled twice.
    if (!(((skipHealthCheck && instakillOnMiss) || health_ <= 0) && !practiceMode && !isDead)) return false;
    // The veto is asked for before anything changes, so a stopped death leaves the song as it was.
    if (isStop(callOnScripts("onGameOver", nullptr, true))) return false;
    FlxG::animationTimeScale = 1;
    if (boyfriend) boyfriend->stunned = true;
    ++deathCounter;
    // Set before openSubState, whose override freezes what is still running only when this flag is
    // true.
    paused = true;
    vocals->stop();
    opponentVocals->stop();
    if (auto& music = FlxG::sound()->music) music->stop();
    persistentUpdate = false;
    persistentDraw = false;
    // The managers are emptied before the new screen is created; clearing later would also remove
    // timers or tweens that screen had started.
    flixel::util::FlxTimer::globalManager->clear();
    flixel::tweens::FlxTween::globalManager->clear();
    modchartTimers->clear();
    modchartTweens->clear();
    if (auto screen = backend::byname::create<flixel::FlxSubState>("substates.GameOverSubstate")) openSubState(screen);
    if (autoUpdateRPC)
        backend::DiscordClient::changePresence("Game Over - " + detailsText,
                                               text(field(SONG, "song")) + " (" + storyDifficultyText.value_or("null") + ")",
                                               iconP2 ? iconP2->getCharacter() : std::string());
    isDead = true;
    return true;
}

// ---- rating and score line ----

void PlayState::RecalculateRating(bool badHit) {
    // Scripts get the fresh counters before they are asked, so a handler can work out its own
    // rating. A veto keeps the present rating values, but the score line is still redrawn and the
    // values are sent out again.
    setOnScripts("score", songScore);
    setOnScripts("misses", songMisses);
    setOnScripts("hits", songHits);
    setOnScripts("combo", combo);
    if (!isStop(callOnScripts("onRecalculateRating", nullptr, true))) {
        // Stays "?" until something has been played, which also keeps the division below from a
        // zero divisor.
        ratingName = "?";
        if (totalPlayed != 0) {
            ratingPercent = std::clamp(totalNotesHit / totalPlayed, 0.0, 1.0);
            const auto& rows = ratingStuff->items;
            const auto rowName = [&](size_t i) { return runtime::toString(rows[i].as<runtime::ArrayObj>()->items[0]); };
            // Rows pair a name with an upper limit, and the first limit above the percentage wins,
            // so they must be in ascending order. With limits 0.5, 0.9 and 1, a rating of 0.7
            // takes the second row and 0.9 the third. The last row serves a perfect 1 and is the
            // fallback.
            ratingName = rowName(rows.size() - 1);
            if (ratingPercent < 1)
                for (size_t i = 0; i + 1 < rows.size(); ++i)
                    if (ratingPercent < runtime::toFloat(rows[i].as<runtime::ArrayObj>()->items[1])) {
                        ratingName = rowName(i);
                        break;
                    }
        }
        runtime::call(fullComboFunction, {});
    }
    // Runs after the rating values are settled, because the default line prints them.
    runtime::call(updateScore, std::vector<Dynamic>{Dynamic(badHit)});
    setOnScripts("rating", ratingPercent);
    setOnScripts("ratingName", ratingName);
    setOnScripts("ratingFC", ratingFC ? Dynamic(*ratingFC) : Dynamic());
}

void PlayState::__default_fullComboFunction() {
    // An index past the end, or an entry that is not a Rating, counts as zero hits.
    const auto hitsOf = [this](size_t i) {
        auto* r = i < ratingsData->items.size() ? ratingsData->items[i].as<backend::Rating>() : nullptr;
        return r ? r->hits : 0;
    };
    const int32_t sicks = hitsOf(0), goods = hitsOf(1), bads = hitsOf(2), shits = hitsOf(3);
    ratingFC = "";
    // The worst hit decides, so a single bad gives FC however many goods there are. With no hits
    // and no misses the text stays empty. Nine misses give SDCB, ten give Clear.
    if (songMisses == 0) {
        if (bads > 0 || shits > 0)
            ratingFC = "FC";
        else if (goods > 0)
            ratingFC = "GFC";
        else if (sicks > 0)
            ratingFC = "SFC";
    } else {
        ratingFC = songMisses < 10 ? "SDCB" : "Clear";
    }
}

void PlayState::__default_updateScore(bool miss) {
    // A stop here also skips the bounce and the onUpdateScore call.
    if (isStop(callOnScripts("preUpdateScore", Dynamic(list({miss})), true))) return;
    // A ratingPercent of 0.91756 is cut, not rounded up, to 91.75, giving for instance "Good
    // (91.75%) - GFC". Before the first note only the name appears.
    std::string str = ratingName;
    if (totalPlayed != 0)
        str += " (" + shortNumber(backend::CoolUtil::floorDecimal(ratingPercent * 100, 2)) + "%) - " + ratingFC.value_or("null");
    std::string line = "Score: " + std::to_string(songScore);
    if (!instakillOnMiss) line += " | Misses: " + std::to_string(songMisses);
    line += " | Rating: " + str + "\n";
    if (scoreTxt) scoreTxt->set_text(line);
    if (!miss && !cpuControlled) doScoreBop();
    callOnScripts("onUpdateScore", Dynamic(list({miss})));
}

void PlayState::doScoreBop() {
    if (!ClientPrefs::data->scoreZoom || !scoreTxt) return;
    // A bounce still running is cancelled so that two tweens do not pull on the same scale.
    if (scoreTxtTween) scoreTxtTween->cancel();
    scoreTxt->scale().set(1.075, 1.075);
    // The callback holds a counted reference, so the state outlives the tween that writes to it.
    Ref<PlayState> keep(this);
    scoreTxtTween = flixel::tweens::FlxTween::tween(Dynamic(scoreTxt), Dynamic(record({{"scale.x", 1}, {"scale.y", 1}})), 0.2,
                                                    Dynamic(record({{"onComplete", Dynamic(runtime::makeFunction([keep](runtime::Args) {
                                                                         // Dropping the finished tween keeps the next bounce
                                                                         // from cancelling it.
                                                                         keep->scoreTxtTween = nullptr;
                                                                         return Dynamic();
                                                                     }))}})));
}

void PlayState::__default_updateIconsScale(double elapsed) {
    // Exponential decay makes the result independent of the frame rate: two steps of 0.05 seconds
    // equal one of 0.1. At playback rate 1, a scale of 1.2 falls to about 1.08 after 0.1 seconds.
    const double decay = std::exp(-elapsed * 9 * get_playbackRate());
    for (auto* icon : {iconP1.get(), iconP2.get()}) {
        if (!icon) continue;
        const double s = 1 + (icon->scale().x - 1) * decay;
        icon->scale().set(s, s);
        icon->updateHitbox();
    }
}

void PlayState::__default_updateIconsPosition() {
    if (!healthBar) return;
    // The icons grow away from the bar's center: going from scale 1 to 1.2 moves iconP1 from -26
    // to -11 relative to barCenter, and iconP2 from -127 to -142.
    if (iconP1) iconP1->set_x(healthBar->barCenter + (150 * iconP1->scale().x - 150) / 2 - 26);
    if (iconP2) iconP2->set_x(healthBar->barCenter - (150 * iconP2->scale().x) / 2 - 52);
}

}  // namespace states
