/*
 * Lays a string out as separate letters and rewrites their places on every frame. The constructor
 * stores each letter's home position and phase in ogpos, then startEffect() starts tweens and
 * timers that only change a few numbers: size, a letter's alpha and its vertical offset bleh.
 * update() turns those numbers, with mainOffset, moveAmt and the running time, into positions,
 * angles and scale. Callbacks own a reference to the text or the letter they change, so either can
 * be dropped by its owner while an effect is still running.
 */
#include "MagicText.h"

#include <cmath>
#include <filesystem>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxMath.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

using flixel::tweens::FlxTween;
using runtime::Dynamic;

namespace {

// An ease as scripts see it: the static of FlxEase or FlxEaser by name.
Dynamic ease(const char* className, const char* name) {
    return runtime::getField(Dynamic(runtime::Registry::findClass(className)), name);
}

// setEnd is written whenever a value was passed, 0.0 included, because the test is for presence
// and not for a non-zero number.
Dynamic options(const Dynamic& easeFunction, std::optional<double> setEnd = std::nullopt) {
    auto o = runtime::makeAnon();
    o->set("ease", easeFunction);
    if (setEnd) o->set("setEnd", *setEnd);
    return Dynamic(o);
}

// A number tween whose every step hands its value to `apply`.
runtime::Ref<FlxTween> numTween(double from, double to, double duration, const Dynamic& opts, std::function<void(double)> apply,
                                bool songBased = false) {
    // A call without arguments counts as 0, so `apply` gets a number in either case.
    auto tween = FlxTween::num(from, to, duration, opts, Dynamic(runtime::makeFunction([apply](runtime::Args a) {
                                   apply(a.empty() ? 0 : runtime::toFloat(a[0]));
                                   return Dynamic();
                               })));
    if (tween) tween->songBased = songBased;
    return tween;
}

void songTimer(double seconds, std::function<void()> done) {
    auto timer = runtime::make<flixel::util::FlxTimer>();
    timer->start(seconds, Dynamic(runtime::makeFunction([done](runtime::Args) {
                     done();
                     return Dynamic();
                 })),
                 1);
    timer->songBased = true;
}

// Scripts can replace the lists with shorter ones, so a missing entry reads as 0: a moveAmt of {2,
// 2} sways but does not turn.
double entry(const std::vector<double>& list, size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

MagicText::MagicText(const std::string& t, const Dynamic& position, const std::string& sizeText, const std::string& effect, double duration)
    : text(t) {
    antialiasing = backend::ClientPrefs::data->antialiasing;
    runtime::ArrayObj* pos = position.arrayPtr();
    // The position has to be an array; anything else ends the construction with a script error.
    if (!pos) runtime::throwError("Null Object Reference");
    double x = runtime::toFloat(pos->get(0));
    double y = runtime::toFloat(pos->get(1));
    // A mod's own font wins, and the game's copy is used when no such file exists.
    std::string font = backend::Paths::modFolders("fonts/lefont.ttf");
    if (!std::filesystem::exists(font)) font = "assets/fonts/lefont.ttf";
    // Text that holds no number leaves this empty, and the letters then get size 8.
    std::optional<int32_t> fontSize = runtime::parseInt(sizeText);
    for (size_t i = 0; i < text.size(); ++i) {
        auto letter = runtime::make<flixel::text::FlxText>(x, y, 0, text.substr(i, 1), 8);
        letter->setFormat(Dynamic(font), fontSize.value_or(8), static_cast<int32_t>(0xFFFFFFFF), Dynamic(), Dynamic(), 0, true);
        letter->set_bold(true);
        letter->antialiasing = backend::ClientPrefs::data->antialiasing;
        add(letter);
        letter->set_color(static_cast<int32_t>(0xFFBE6EFF));
        // Home x, home y and phase in degrees. Each letter runs 85 degrees ahead of the one
        // before, so the third starts at 170 and the row moves as a wave.
        letter->ogpos = {letter->get_x(), letter->get_y(), 85.0 * static_cast<double>(i)};
        // The next letter begins 2 pixels after this one's right edge, so spacing follows the real
        // glyph widths.
        x = letter->get_x() + letter->get_width() + 2;
        letters.push_back(letter);
    }
    anim = effect;
    startEffect(duration);
}

// An unknown or empty effect name matches no branch and leaves the text simply swaying. "slideup"
// ignores `duration` and times itself by letter, and "home" uses it just for the scaling.
void MagicText::startEffect(double duration) {
    // Callbacks hold the text alive while they can still run. No reference is kept in this
    // scope: the object is still being constructed, and dropping the last one would free it.
    auto hold = [this] { return runtime::Ref<MagicText>(this); };
    const double n = static_cast<double>(letters.size());
    auto scaleIn = [&, this](const char* cls, const char* name) {
        // Starts from nothing at once, so the text is not shown at full size before the first
        // tween step.
        size = 0;
        numTween(0, 1, duration, options(ease(cls, name)), [self = hold()](double v) { self->size = v; });
    };
    if (anim == "home") {
        for (auto& letter : letters) {
            letter->set_alpha(0);
            auto l = letter;
            numTween(0, 1, 2.675, options(ease("flixel.tweens.FlxEaser", "spring"), 0.0), [l](double v) { l->set_alpha(v); }, true);
        }
        scaleIn("flixel.tweens.FlxEase", "backOut");
        startFloat = false;
        // As long as the slide of the last letter: four letters give 3 * 0.875 + 0.95 = 3.575
        // seconds. Even with no letters the result stays positive, at 0.075.
        songTimer((n - 1) * 0.875 + 0.95, [self = hold()] { self->startFloat = true; });
        for (size_t i = 0; i < letters.size(); ++i) {
            auto l = letters[i];
            l->set_alpha(0);
            // update() adds bleh to y, so the letter starts 150 pixels low and rises to its
            // earlier offset. Later letters take longer, which makes them arrive one after
            // another.
            l->bleh += 150;
            numTween(l->bleh, l->bleh - 150, 0.95 + 0.875 * static_cast<double>(i), options(ease("flixel.tweens.FlxEase", "elasticOut")),
                     [l](double v) { l->bleh = v; });
        }
    } else if (anim == "slideup") {
        startFloat = false;
        songTimer((n - 1) * 0.15 + 0.75, [self = hold()] { self->startFloat = true; });
        for (size_t i = 0; i < letters.size(); ++i) {
            auto l = letters[i];
            l->set_alpha(0);
            l->bleh += 60;
            const double k = static_cast<double>(i);
            numTween(l->bleh, l->bleh - 60, 0.75 + 0.15 * k, options(ease("flixel.tweens.FlxEase", "elasticOut")), [l](double v) { l->bleh = v; });
            // Fades grow by 0.5 seconds a letter and slides by 0.15, so the fourth letter lands
            // after 1.2 seconds but is fully visible after 2.25.
            numTween(0, 1, 0.75 + 0.5 * k, options(ease("flixel.tweens.FlxEase", "cubeOut")), [self = hold(), l](double v) {
                // Once MainAlpha is set, update() applies it to the whole group on each frame, and
                // the fade must not write against it.
                if (self->MainAlpha == -1) l->set_alpha(v);
            });
        }
    } else if (anim == "pop") {
        scaleIn("flixel.tweens.FlxEase", "backOut");
    } else if (anim == "shake") {
        // The sway is switched off so that the random turn in update() is the only movement. It
        // stays off after the shake.
        moveAmt = {0, 0, 0};
        shakeTime = duration;
    } else if (anim == "spring") {
        scaleIn("flixel.tweens.FlxEase", "elasticerOut");
    }
}

// Places are computed from ogpos and not from the current position, so they do not drift, but a
// position set on a letter from outside lasts only until the next update. Move the text through
// mainOffset.
void MagicText::update(double elapsed) {
    if (MainAlpha != -1) set_alpha(MainAlpha);
    if (songBased)
        time = backend::Conductor::songPosition;
    else
        time += elapsed * 500;
    for (auto& letter : letters) {
        // A tenth of `time` is the angle in degrees. Without a song, one second adds 500, which is
        // 50 degrees, so a full sway takes 7.2 seconds. The second letter at time 50 is at 85 + 5
        // = 90 degrees: no shift in x, the full moveAmt shift in y.
        double w = (entry(letter->ogpos, 2) + time / 10) * M_PI / 180;
        double c = flixel::math::FlxMath::fastCos(w), s = flixel::math::FlxMath::fastSin(w);
        letter->set_x(entry(mainOffset, 0) + entry(letter->ogpos, 0) + entry(moveAmt, 0) * c);
        letter->set_y(entry(mainOffset, 1) + entry(letter->ogpos, 1) + entry(moveAmt, 1) * s + letter->bleh);
        letter->set_angle(entry(moveAmt, 2) * c);
    }
    // Copied from `size` on each frame, so a scale set directly is overwritten here.
    scale().set(size, size);
    if (anim == "shake" && shakeTime > 0) {
        shakeTime -= songBased ? backend::Conductor::songElapsed : elapsed;
        // The loop above sets each letter's angle outright, so a turn of the whole group has to
        // come after it.
        set_angle(flixel::FlxG::random()->floatRange(-2, 2, {}));
    }
    FlxSpriteGroup::update(elapsed);
}

LUMEN_CLASS(MagicText, "MagicText", flixel::group::FlxSpriteGroup) {
    // Defaults cover the last three arguments, so a script has to give the text and the position.
    b.constructor<std::string, Dynamic, std::string, std::string, double>({std::string("42"), std::string(), 0.0});
    b.var<&MagicText::letters>("letters");
    b.var<&MagicText::songPos>("songPos");
    b.var<&MagicText::text>("text");
    b.var<&MagicText::moveAmt>("moveAmt");
    b.var<&MagicText::mainOffset>("mainOffset");
    b.var<&MagicText::songBased>("songBased");
    b.var<&MagicText::size>("size");
    b.var<&MagicText::anim>("anim");
    b.var<&MagicText::MainAlpha>("MainAlpha");
    b.var<&MagicText::startFloat>("startFloat");
    b.var<&MagicText::time>("time");
    b.var<&MagicText::shakeTime>("shakeTime");
    b.method<&MagicText::update>("update");
}
