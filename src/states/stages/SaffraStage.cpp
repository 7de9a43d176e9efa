/*
 * Builds a layered room with television pictures, a video and curtains, and runs a timed show over
 * it. createPost adds the layers from back to front and ends with setUpEvents, which registers the
 * show's actions with the play state by beat or step. Those actions fade sprites, run the
 * television strip, start the video and add lyric words. The words of the current line gather in
 * `leftverse`, which bye fades out and replaces with an empty list for the next line. The focus
 * and substate hooks keep the video in step with pauses.
 */
#include "states/stages/SaffraStage.h"

#include <cmath>

#include "MagicText.h"
#include "backend/BuildPhases.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/BGSprite.h"
#include "openfl/display/BlendMode.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"

namespace states::stages {

using ::objects::BGSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using runtime::Dynamic;
using runtime::Ref;

namespace {

constexpr double kWordTime = 0.35;  // seconds of a word's entrance

// The room's pictures hold the resolution its zoom shows, half its world's: drawn at twice
// their size, they cover the world.
constexpr double kRoomScale = 2;

// The hitbox has to be updated after the scale, or the sprite would keep the size and placing of
// the unscaled picture.
Ref<BGSprite> roomLayer(Ref<BGSprite> sprite) {
    sprite->scale().set(kRoomScale, kRoomScale);
    sprite->updateHitbox();
    return sprite;
}

Ref<BGSprite> layer(const char* image) { return roomLayer(runtime::make<BGSprite>(std::string(image))); }

// A black sheet twice the size of `size`, fixed to the screen and centred on it.
Ref<BGSprite> curtain(const BGSprite& size, double alpha) {
    // Made without an image and filled with plain black. It is centred last, because centring
    // needs the final size: walls of 2000 by 1000 give a sheet of 4000 by 2000. That surplus keeps
    // its edges out of view.
    auto sprite = runtime::make<BGSprite>(std::nullopt, 0, 0, 0, 0);
    sprite->updateHitbox();
    sprite->makeGraphic(static_cast<int32_t>(size.get_width() * 2), static_cast<int32_t>(size.get_height() * 2),
                        static_cast<int32_t>(0xFF000000), false, "");
    sprite->set_alpha(alpha);
    sprite->screenCenterAxes(flixel::util::FlxAxes::XY);
    return sprite;
}

// The tween reads its goals from the object's field names, so the key must match the property to
// be changed.
Dynamic alphaTo(double alpha) {
    auto values = runtime::makeAnon();
    values->set("alpha", alpha);
    return Dynamic(values);
}

Dynamic easeOptions(flixel::tweens::EaseFunction ease) {
    auto options = runtime::makeAnon();
    options->set("ease", FlxEase::value(ease));
    return Dynamic(options);
}

// Does nothing for a null target, so callers can pass on lookups that found nothing. `songClock`
// marks the tween as song based. With expoIn nearly all the change comes at the end: a fade from 1
// to 0 over 4 seconds passes 0.5 only after about 3.6.
void fade(const Dynamic& target, double alpha, double seconds, flixel::tweens::EaseFunction ease, bool songClock) {
    if (target.isNull()) return;
    if (auto tween = FlxTween::tween(target, alphaTo(alpha), seconds, easeOptions(ease))) tween->songBased = songClock;
}

// Runs its action once and is marked as song based, like the tweens that fade makes with
// `songClock` set.
Ref<flixel::util::FlxTimer> songTimer(double seconds, std::function<void()> done) {
    auto timer = runtime::make<flixel::util::FlxTimer>();
    timer->start(seconds, runtime::makeAction(std::move(done)), 1);
    timer->songBased = true;
    return timer;
}

// Gives null for a null target as well as for a missing field, so lookups can be nested without a
// test at each level.
Dynamic field(const Dynamic& target, const char* name) {
    Dynamic out;
    if (!target.isNull()) runtime::tryGetField(target, name, out);
    return out;
}

// Null when the strip, its controller or its current animation is missing; the callers test for
// that.
Ref<flixel::animation::FlxAnimation> stripAnimation(const Ref<BGSprite>& strip) {
    return strip && strip->get_animation() ? strip->get_animation()->get_curAnim() : nullptr;
}

void setStripFrame(const Ref<BGSprite>& strip, int32_t frame) {
    if (auto anim = stripAnimation(strip)) anim->set_curFrame(frame);
}

// One side's receptors, then that side's notes still waiting to spawn, each fade on its own.
void fadeSide(bool player, double alpha, double seconds) {
    // The play state is reached by field name, and without one there is nothing to fade.
    Dynamic play = Dynamic(backend::PlaySession::host);
    if (play.isNull()) return;
    const Dynamic strums = field(field(play, player ? "playerStrums" : "opponentStrums"), "members");
    if (runtime::ArrayObj* list = strums.arrayPtr())
        for (const Dynamic& strum : runtime::ArrayItems(list->items)) fade(strum, alpha, seconds, &FlxEase::expoIn, true);
    // Notes that have already left this list are not touched. Whether a waiting note belongs to
    // the side is decided by its `mustPress` value.
    const Dynamic notes = field(play, "unspawnNotes");
    if (runtime::ArrayObj* list = notes.arrayPtr())
        for (const Dynamic& note : runtime::ArrayItems(list->items))
            if (runtime::isTrue(field(note, "mustPress")) == player) fade(note, alpha, seconds, &FlxEase::expoIn, true);
}

// Compares by identity, not by content, and removes the first match only. It returns straight
// after the erase, which leaves the iterator invalid.
void removeFrom(const Ref<runtime::ArrayObj>& list, const runtime::Object* item) {
    if (!list) return;
    auto& items = list->items;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->objectPtr() == item) {
            items.erase(it);
            return;
        }
}

// A lyric word of the show: its step, place, size and entrance; a line ends after the
// words whose fade is given (seconds of fade, then seconds of delay).
struct Word {
    // The step of the song at which the word appears.
    int step;
    const char* text;
    double x, y;
    const char* size;
    const char* effect;
    // Zero means that the word ends nothing. Above zero, the whole line gathered so far goes: at
    // "by:" the five words from "Every" on wait 0.3 seconds and then fade over 0.7.
    double fade = 0, delay = 0;
};

// Each word is registered as an event of its own. The number 2513 on "beat" is also tested in
// setUpEvents to register the clearing of that line, so the two must be changed together.
constexpr Word kWords[] = {
    {2336, "Every", 795, 1042, "84", "slideup"},
    {2350, "light", 990, 1044, "84", "pop"},
    {2354, "you", 1223, 1042, "84", "pop"},
    {2358, "pass", 1413, 1048, "84", "pop"},
    {2362, "by:", 1139, 1142, "84", "pop", 0.7, 0.3},
    {2378, "I", 850, 1034, "84", "pop"},
    {2380, "see", 930, 1031, "84", "pop"},
    {2382, "your", 1097, 1030, "84", "pop"},
    {2386, "way", 1294, 1035, "84", "pop"},
    {2390, "out", 1488, 1034, "84", "pop"},
    {2394, "the", 1040, 1138, "84", "pop"},
    {2398, "gate.", 1200, 1136, "84", "pop", 0.7, 0.3},
    {2410, "Nothing", 880, 1048, "84", "pop"},
    {2414, "is", 1191, 1044, "84", "pop"},
    {2418, "free,", 1354, 1043, "84", "pop"},
    {2422, "pay", 939, 1152.5, "84", "pop"},
    {2425, "with", 1030, 1149, "84", "pop"},
    {2430, "my", 1246, 1144, "84", "pop"},
    {2432, "song!", 1298, 1148, "84", "pop", 0.7, 0.3},
    {2442, "Sing", 780, 1049, "84", "pop"},
    {2444, "the", 1023, 1040, "84", "pop"},
    {2446, "notes", 1218, 1044, "84", "pop"},
    {2450, "back", 1450, 1045, "84", "pop"},
    {2454, "and", 977, 1142, "84", "pop"},
    {2458, "I", 1178, 1144, "84", "pop"},
    {2461, "go.", 1287, 1142, "84", "pop", 0.35, 0.15},
    {2464, "Lanes", 890, 1046, "84", "pop"},
    {2470, "glow", 1110, 1044, "84", "pop"},
    {2476, "as", 1320, 1040, "84", "slideup"},
    {2484, "cars", 1380, 1041, "84", "slideup"},
    {2492, "roll", 741, 1144, "84", "pop"},
    {2494, "past", 908, 1142, "84", "pop"},
    {2496, "so", 1081, 1146, "84", "pop"},
    {2502, "bring", 1160, 1145, "84", "pop"},
    {2508, "every", 1365, 1148, "84", "slideup"},
    {2513, "beat", 1528, 1142, "84", "slideup"},
    // the line above is cleared at step 2518
    {2521, "Hit", 870, 1044, "84", "pop"},
    {2524, "them", 1025, 1036, "84", "pop"},
    {2528, "true", 1243, 1039, "84", "pop"},
    {2534, "or", 1421, 1039, "84", "pop"},
    {2540, "you", 1040, 1134, "84", "slideup"},
    {2546, "stay", 1200, 1135, "84", "pop", 0.7, 0.3},
    {2552, "Pay", 444, 224, "120", "pop"},
    {2556, "your", 520, 424, "120", "pop"},
    {2560, "toll", 419, 641, "120", "pop"},
    {2570, "with", 1751, 222, "130", "pop"},
    {2576, "heart", 1705, 418, "150", "pop"},
    {2584, "now!", 1726, 646, "180", "pop", 0.7, 0.3},
    {2591, "OPEN!", 1000, 844, "270", "home"},  // never faded
};
// Three steps before "Hit" at 2521. The fade started here lasts three steps, so the old line is
// gone just as the new one begins.
constexpr int kClearStep = 2518;

// The television strip's short runs: from the step, it plays for `hold` seconds of song
// time and then stands on `frame`.
struct TvAdvance {
    // The step at which the strip is set running.
    int step;
    double hold;
    int32_t frame;
};

// In the first entry the strip starts at step 240, runs for 0.9 seconds and is then held on frame
// 23. The next entry carries on from there.
constexpr TvAdvance kTvAdvances[] = {
    {240, 0.9, 23}, {504, 0.6, 40}, {1024, 0.37, 50}, {1527, 0.39, 62}, {1824, 0.38, 73}, {2080, 0.38, 83}, {2208, 0.39, 95},
};

}  // namespace

// Only this picture is added here; the other layers follow in createPost.
void SaffraStage::create() {
    background = layer("thestage/BGpocklin5");
    background->set_alpha(1);
    add(background);
}

void SaffraStage::createPost() {
    // Added before the static and the walls, so both are drawn over the video.
    videoSprite = runtime::make<videoplayer::VideoSprite>();
    videoSprite->playVideo(backend::Paths::video("CS"), false, false, true);
    videoSprite->scale().set(1.85, 1.85);
    videoSprite->set_x(600);
    videoSprite->set_y(260);
    videoSprite->antialiasing = backend::ClientPrefs::data->antialiasing;
    add(videoSprite);
    // Started here and stopped again below, so the film has been opened well before step 2299
    // calls for it.
    videoSprite->bitmap->playCached();
    // At exactly 0 Flixel would skip drawing the sprite altogether; this value keeps it drawn yet
    // invisible. It also differs from 1, the value closeSubState tests before resuming.
    videoSprite->set_alpha(0.000001);  // prepared, but unseen until the show starts it
    videoSprite->bitmap->stop();
    backend::BuildPhases::mark("stage's video opened");

    // Lies between the video and the walls and covers the cuts to and from the film. It is scaled
    // first, then given its hitbox, then centred, since each step needs the result of the one
    // before. It stays invisible until step 2299.
    statics = runtime::make<BGSprite>(std::string("thestage/static"), 0, 0, 1, 1, std::vector<std::string>{"idle"}, true);
    statics->scale().set(4, 4);
    statics->animation().play("idle", false, false, 0);
    statics->updateHitbox();
    statics->screenCenterAxes(flixel::util::FlxAxes::XY);
    statics->set_alpha(0);
    add(statics);

    walls = layer("thestage/BGwall4");
    walls->set_alpha(1);
    add(walls);

    // Held on frame 0 and paused from the start. The strip moves only when an action from
    // setUpEvents lets it run.
    tvAnimations = runtime::make<BGSprite>(std::string("thestage/tvBgAnimations"), 0, 0, 1, 1, std::vector<std::string>{"animations"}, false);
    tvAnimations->scale().set(kRoomScale, kRoomScale);
    setStripFrame(tvAnimations, 0);
    if (auto anim = stripAnimation(tvAnimations)) anim->pause();
    tvAnimations->updateHitbox();
    add(tvAnimations);

    tvs = layer("thestage/BGtvs3");
    // The counter fills one corner of the world: its picture is that corner, placed by its frame.
    counter = roomLayer(runtime::make<BGSprite>(std::string("thestage/BGcounter2"), 0, 0, 1, 1, std::vector<std::string>{"counter"}, false));
    topBanner = layer("thestage/BGbanner1");
    // Added in list order, so the banner is drawn over the counter and the counter over the
    // televisions, all of them in front of the strip.
    for (const Ref<BGSprite>& front : {tvs, counter, topBanner}) {
        front->set_alpha(1);
        add(front);
    }

    // Multiply blending darkens what has been drawn beneath it, so this layer must come after the
    // room's pictures.
    multiply = layer("thestage/multiply");
    multiply->set_alpha(1);
    multiply->setBlendMode(openfl::display::BlendMode::MULTIPLY);
    add(multiply);

    // Takes its size from the walls, which therefore have to exist by now.
    blackNormal = curtain(*walls, 0);
    add(blackNormal);

    // The lyric words live in this group, which places them above the room and its shading.
    mTexts = runtime::make<flixel::group::FlxTypedGroup>();
    add(mTexts);

    // Without this camera the curtain and the second shade are still made, but stay on the default
    // one.
    Ref<flixel::FlxCamera> top = get_camOther();
    blackUI = curtain(*walls, 1);
    if (top) blackUI->setCameras({top});
    add(blackUI);

    // Starts at alpha 0 and is faded in by the strip's event at step 1527.
    secondMult = layer("thestage/multiply");
    secondMult->scale().set(0.65 * kRoomScale, 0.65 * kRoomScale);  // on the screen: 0.65 of the world's size
    secondMult->set_alpha(0);
    secondMult->setBlendMode(openfl::display::BlendMode::MULTIPLY);
    if (top) secondMult->setCameras({top});
    secondMult->screenCenterAxes(flixel::util::FlxAxes::XY);
    add(secondMult);

    // Lowers the opponent by 20 pixels from wherever it stood, so this must run only once.
    if (Ref<flixel::FlxSprite> opponent = get_dad()) opponent->set_y(opponent->y + 20);
    // Comes last because the actions use the sprites made above, several of them without a null
    // test.
    setUpEvents();
}

void SaffraStage::onFocusLost() {
    if (videoSprite) videoSprite->bitmap->pause();
}

void SaffraStage::onFocus() {
    // If the game was paused when the window regains focus, the video stays paused too; otherwise
    // it would run on behind the pause screen.
    if (videoSprite && !get_paused()) videoSprite->bitmap->resume();
}

void SaffraStage::openSubState(const Ref<flixel::FlxSubState>&) {
    // A substate that opens without pausing the game leaves the video running.
    if (get_paused() && videoSprite) videoSprite->bitmap->pause();
}

// The curtain over the HUD starts opaque and fades on the show's fifth beat.
bool SaffraStage::hidesTheScreen() const { return blackUI && blackUI->alive && blackUI->visible && blackUI->get_alpha() >= 0.5; }

void SaffraStage::closeSubState() {
    // Only a video on show is resumed: one hidden by the show stays paused.
    if (get_paused() && videoSprite && videoSprite->get_alpha() == 1) videoSprite->bitmap->resume();
}

// Adds the word to the group that draws it. With `makeChosen` it also becomes the word that
// debugText moves and joins `magictexts`, the list that removeMagicText searches. `list` is the
// caller's own collection and may be null; the show passes `leftverse`.
void SaffraStage::addMagicText(const std::string& text, const Dynamic& position, const std::string& size, const std::string& effect,
                               double duration, const Ref<runtime::ArrayObj>& list, bool makeChosen) {
    auto magic = runtime::make<MagicText>(text, position, size, effect, duration);
    mTexts->add(magic);
    if (makeChosen) {
        chosenMagic = magic;
        magictexts->items.emplace_back(Dynamic(magic));
    }
    if (list) list->items.emplace_back(Dynamic(magic));
}

// Matches by the word's text and removes the first match only, so of two equal words the earlier
// one goes. A value that is not a string matches nothing.
void SaffraStage::removeMagicText(const Dynamic& text, const Ref<runtime::ArrayObj>& list) {
    for (const Dynamic& item : magictexts->items) {
        auto* magic = item.as<MagicText>();
        if (!magic || !text.isString() || magic->text != text.stringValue()) continue;
        // Holds the word while it is taken out of the lists, which may own the other references to
        // it. The return is needed because `magictexts`, the list being looped over, has just
        // changed.
        Ref<MagicText> found(magic);
        found->destroy();
        removeFrom(list, found.get());
        removeFrom(magictexts, found.get());
        return;
    }
}

// Fades out the line in `leftverse`. `timing` is the duration followed by the delay, both in
// seconds, and a missing value counts as 0.
void SaffraStage::bye(const std::vector<double>& timing) {
    const double duration = timing.empty() ? 0 : timing[0];
    auto options = runtime::makeAnon();
    options->set("startDelay", timing.size() > 1 ? timing[1] : 0.0);
    options->set("ease", FlxEase::value(&FlxEase::cubeOut));
    // The Ref keeps the stage alive for as long as a tween still has steps to run.
    Ref<SaffraStage> self(this);
    for (const Dynamic& item : runtime::ArrayItems(leftverse->items)) {
        Ref<MagicText> word(item.as<MagicText>());
        if (!word) continue;
        // Called with values going from 1 down to 0. Reaching 0 is the signal to take the word out
        // of the lists and destroy it, so the tween must end on exactly that value.
        auto step = runtime::makeFunction([self, word](runtime::Args a) {
            const double v = a.empty() ? 0 : runtime::toFloat(a[0]);
            word->MainAlpha = v;
            if (v == 0) {
                removeFrom(self->magictexts, word.get());
                removeFrom(self->leftverse, word.get());
                word->kill();
                word->destroy();
            }
            return Dynamic();
        });
        if (auto tween = FlxTween::num(1, 0, duration, Dynamic(options), Dynamic(step))) tween->songBased = true;
    }
    // The fading words stay alive through their tweens, and the new list is in place at once. A
    // word that appears during the fade thus joins the next line and is not caught by this one.
    leftverse = runtime::makeArray();
}

// A tool for placing words by hand: it marks the chosen word red, shows its position and moves it
// with the keys.
void SaffraStage::debugText() {
    flixel::FlxG::mouse()->set_visible(true);
    if (!chosenMagic) return;
    for (const Dynamic& item : magictexts->items)
        if (auto* magic = item.as<MagicText>(); magic && magic != chosenMagic.get()) magic->set_color(static_cast<int32_t>(0xFFFFFFFF));
    chosenMagic->set_color(static_cast<int32_t>(0xFFFF0000));
    if (chosenMagic->letters.empty()) return;
    using flixel::input::keyboard::FlxKey;
    // Extends the letter's position list with zeros up to index `i`, so the reference returned is
    // always to an existing entry.
    auto ogpos = [](flixel::text::FlxText& letter, size_t i) -> double& {
        if (letter.ogpos.size() <= i) letter.ogpos.resize(i + 1, 0);
        return letter.ogpos[i];
    };
    auto& first = *chosenMagic->letters.front();
    const double x0 = first.ogpos.size() > 0 ? first.ogpos[0] : 0, y0 = first.ogpos.size() > 1 ? first.ogpos[1] : 0;
    // Shows the first letter's position as it was before this call's key presses are applied.
    if (textInfo) textInfo->set_text("x: " + runtime::toString(Dynamic(x0)) + " y:" + runtime::toString(Dynamic(y0)));
    auto* keys = flixel::FlxG::keys();
    if (!keys) return;
    const bool shift = keys->pressed->check(FlxKey::fromString("SHIFT")), control = keys->pressed->check(FlxKey::fromString("CONTROL"));
    // Both keys together have to be tested first, or the finest step could not be reached. The
    // step is 0.1 with both, 100 with Control, 10 with Shift and 1 with neither.
    const double step = shift && control ? 0.1 : control ? 100 : shift ? 10 : 1;
    const bool left = keys->justPressed->check(FlxKey::fromString("J")), up = keys->justPressed->check(FlxKey::fromString("I"));
    const bool down = keys->justPressed->check(FlxKey::fromString("K")), right = keys->justPressed->check(FlxKey::fromString("L"));
    // All letters move by the same step, which keeps the word's shape.
    for (auto& letter : chosenMagic->letters) {
        if (left) ogpos(*letter, 0) -= step;
        if (up) ogpos(*letter, 1) -= step;
        if (down) ogpos(*letter, 1) += step;
        if (right) ogpos(*letter, 0) += step;
    }
}

void SaffraStage::setUpEvents() {
    // Without a play state to register with, none of the show is set up.
    Dynamic play = Dynamic(backend::PlaySession::host);
    if (play.isNull()) return;
    // Passes one moment, an action and a unit to the play state's "addevents". The unit is "beat"
    // for beats and null for the entries given in steps. The lambda holds `play` by reference, so
    // it must not outlive this method.
    auto at = [&play](double value, const char* unit, std::function<void()> action) {
        runtime::callField(play, "addevents",
                           std::vector<Dynamic>{Dynamic(runtime::makeArray({value})), runtime::makeAction(std::move(action)),
                                                unit ? Dynamic(unit) : Dynamic()});
    };
    // Copied into the actions, so the stage lives at least as long as they do.
    Ref<SaffraStage> self(this);
    // Looks the animation up when an action fires, not while the events are being registered.
    auto strip = [self] { return stripAnimation(self->tvAnimations); };

    // The curtain lifts, the HUD leaves for the video and comes back side by side, and the
    // opponent's side leaves again at the end.
    at(5, "beat", [self] { fade(Dynamic(self->blackUI), 0, 4, &FlxEase::expoIn, true); });
    // Both sides go out for the video. At four steps to the beat, 575 is step 2300, right after
    // the film starts at 2299.
    at(575, "beat", [] {
        fadeSide(false, 0, 1);
        fadeSide(true, 0, 1);
    });
    // The player's side returns nine beats ahead of the opponent's.
    at(643, "beat", [] { fadeSide(true, 1, 0.5); });
    at(652, "beat", [] { fadeSide(false, 1, 0.5); });
    at(720, "beat", [] { fadeSide(false, 0, 1.5); });

    for (const TvAdvance& advance : kTvAdvances) {
        at(advance.step, nullptr, [self, strip, advance] {
            // The strip continues from the frame it was last held on.
            if (auto anim = strip()) anim->set_paused(false);
            songTimer(advance.hold, [strip, frame = advance.frame] {
                // The pause alone would leave the strip on whatever frame it had reached when the
                // timer fired. Setting the frame makes each run end on the same picture.
                if (auto anim = strip()) {
                    anim->pause();
                    anim->set_curFrame(frame);
                }
            });
            if (advance.step == 1527) fade(Dynamic(self->secondMult), 1, 0.2, &FlxEase::expoIn, true);
        });
    }

    at(2299, nullptr, [self] {
        // Frame 40 is where the run from step 504 also stops. It is set here directly, whatever
        // frame the strip is on.
        setStripFrame(self->tvAnimations, 40);
        self->statics->set_alpha(1);
        // The start position must be set before playback begins, so that the film joins in at the
        // song's present place and not at its beginning.
        self->videoSprite->bitmap->startPos = static_cast<int32_t>(backend::Conductor::songPosition);
        self->videoSprite->bitmap->playCached();
        self->videoSprite->set_alpha(1);
    });
    // The static has covered the start of the film for four steps and now uncovers it.
    at(2303, nullptr, [self] { self->statics->set_alpha(0); });
    // Brings the static back over the film, ahead of the cut at step 2611. This fade is not tied
    // to the song's clock.
    at(2589, nullptr, [self] { fade(Dynamic(self->statics), 1, 1, &FlxEase::expoIn, false); });
    at(2611, nullptr, [self] {
        // Alpha 0 also tells closeSubState that the video is off show, so closing a pause menu no
        // longer resumes it.
        self->videoSprite->set_alpha(0);
        self->statics->set_alpha(0);
        // Frame 95 is the one on which the last entry of kTvAdvances leaves the strip.
        setStripFrame(self->tvAnimations, 95);
    });
    at(2880, nullptr, [self, strip] {
        // The strip is set to frame 11 and then run backwards, so it plays the opening frames in
        // reverse.
        setStripFrame(self->tvAnimations, 11);
        if (auto anim = strip()) {
            anim->set_paused(false);
            anim->reverse();
        }
        // The final curtain: 9 seconds of song time after step 2880 it fades to black over 4
        // seconds.
        songTimer(9, [self] { fade(Dynamic(self->blackUI), 1, 4, &FlxEase::expoOut, false); });
    });
    // Turns the vocals up to full four steps before the first word at 2336. They are looked up
    // when the event fires, and nothing happens if there are none.
    at(2332, nullptr, [] {
        Dynamic vocals = field(Dynamic(backend::PlaySession::host), "vocals");
        if (!vocals.isNull()) runtime::setField(vocals, "volume", 1.0);
    });

    for (const Word& word : kWords) {
        // The word is added before bye runs, so the last word of a line fades together with the
        // others.
        at(word.step, nullptr, [self, word] {
            self->addMagicText(word.text, Dynamic(runtime::makeArray({word.x, word.y})), word.size, word.effect, kWordTime, self->leftverse);
            if (word.fade > 0) self->bye({word.fade, word.delay});
        });
        // Registers the clearing of the line that ends with "beat", once in the whole loop. The
        // division by 1000 turns the length of three steps into the seconds that bye expects.
        if (word.step == 2513)
            at(kClearStep, nullptr, [self] { self->bye({backend::Conductor::stepToSeconds(3) / 1000, 0}); });
    }
}

}  // namespace states::stages

LUMEN_CLASS(states::stages::SaffraStage, "states.stages.SaffraStage", backend::BaseStage) {
    using states::stages::SaffraStage;
    // Registered by hand through the class's own build function and called without arguments.
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return SaffraStage::build<SaffraStage>(); }, 0, 0);
    b.var<&SaffraStage::topBanner>("topBanner");
    b.var<&SaffraStage::counter>("counter");
    b.var<&SaffraStage::tvs>("tvs");
    b.var<&SaffraStage::walls>("walls");
    b.var<&SaffraStage::background>("background");
    b.var<&SaffraStage::multiply>("multiply");
    b.var<&SaffraStage::statics>("statics");
    b.var<&SaffraStage::blackUI>("blackUI");
    b.var<&SaffraStage::blackNormal>("blackNormal");
    b.var<&SaffraStage::secondMult>("secondMult");
    b.var<&SaffraStage::tvAnimations>("tvAnimations");
    b.var<&SaffraStage::videoSprite>("videoSprite");
    b.var<&SaffraStage::mTexts>("mTexts");
    b.var<&SaffraStage::txtinput>("txtinput");
    b.var<&SaffraStage::magictexts>("magictexts");
    b.var<&SaffraStage::chosenMagic>("chosenMagic");
    b.var<&SaffraStage::textInfo>("textInfo");
    b.var<&SaffraStage::sizeInfo>("sizeInfo");
    b.var<&SaffraStage::animInfo>("animInfo");
    b.var<&SaffraStage::leftverse>("leftverse");
    b.var<&SaffraStage::rightverse>("rightverse");
    // Supplies true for the last argument when a caller leaves it out, so such a word becomes the
    // chosen one.
    b.method<&SaffraStage::addMagicText>("addMagicText", {true});
    // Unpacks its arguments by hand: the text is passed on as it comes, the second is converted to
    // a list reference, and the caller gets null back.
    b.method("removeMagicText", +[](runtime::Object* o, runtime::Args a) -> runtime::Dynamic {
        static_cast<SaffraStage*>(o)->removeMagicText(a[0], runtime::fromDynamic<runtime::Ref<runtime::ArrayObj>>(a[1]));
        return {};
    }, 2, 3, {nullptr});
    b.method<&SaffraStage::debugText>("debugText");
    b.method<&SaffraStage::setUpEvents>("setUpEvents");
    b.method<&SaffraStage::bye>("bye");
}
