/*
 * Runs the game-over sequence as a small state machine driven by the death character's current
 * animation. create() places that hidden character, resets the camera, starts "firstDeath" and
 * schedules the restart line; update() then reads the animation's name, frame and finished state
 * to move the camera and go on to the loop. The bool flags record which steps have been taken, and
 * the code here only ever sets them to true. Both exits start in update(): a retry goes through
 * endBullshit(), while back leaves at once. Script events pass through hook(), which needs a live
 * PlayState.
 */
#include "substates/GameOverSubstate.h"

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlayState.h"
#include "substates/SongExit.h"

namespace substates {

using runtime::Dynamic;
using states::PlayState;

// These four defaults are repeated in resetVariables(), so change both places together.
std::string GameOverSubstate::characterName = "bf-dead";
std::string GameOverSubstate::deathSoundName = "qbx_loss_sfx";
std::string GameOverSubstate::loopSoundName = "gameOver";
std::string GameOverSubstate::endSoundName = "gameOverEnd";
runtime::Ref<GameOverSubstate> GameOverSubstate::instance;

namespace {

constexpr int32_t RETRY_KEY = 69;  // E, read from the keyboard itself: not a bindable action

// Reads one number from a script-style list; a value that is no array, or an entry that is no
// number, counts as 0, so a missing offset shifts nothing.
double element(const Dynamic& list, int32_t i) {
    if (!list.isArray()) return 0;
    const Dynamic v = list.arrayPtr()->get(i);
    return v.isNumber() ? runtime::toFloat(v) : 0;
}

// Wraps a plain closure as a runtime function value for timers, sounds and fades. Arguments passed
// by the caller are dropped and the result is null.
Dynamic function(std::function<void()> body) {
    return Dynamic(runtime::makeFunction([body = std::move(body)](runtime::Args) -> Dynamic {
        body();
        return {};
    }));
}

}  // namespace

GameOverSubstate::GameOverSubstate() = default;

// Restores the defaults before reading the chart, so that an override from the previous song
// cannot leak into one that has none. With no song loaded the defaults stand.
void GameOverSubstate::resetVariables() {
    characterName = "bf-dead";
    deathSoundName = "qbx_loss_sfx";
    loopSoundName = "gameOver";
    endSoundName = "gameOverEnd";
    const Dynamic& song = PlayState::SONG;
    if (song.isNull()) return;
    const std::pair<const char*, std::string*> overrides[] = {
        {"gameOverChar", &characterName}, {"gameOverSound", &deathSoundName}, {"gameOverLoop", &loopSoundName}, {"gameOverEnd", &endSoundName}};
    for (const auto& [key, name] : overrides) {
        Dynamic value;
        if (!runtime::tryGetField(song, key, value) || value.isNull()) continue;
        const std::string text = runtime::toString(value);
        // A blank override is ignored: "  " trims to nothing and keeps "bf-dead". Trimming is only
        // the test; the text is stored with its spaces.
        if (!runtime::StringTools::trim(text).empty()) *name = text;
    }
}

void GameOverSubstate::create() {
    using flixel::FlxG;
    instance = runtime::Ref<GameOverSubstate>(this);
    backend::Conductor::songPosition = 0;

    const runtime::Ref<PlayState> play = PlayState::instance;
    const runtime::Ref<objects::Character> player = play ? play->boyfriend : nullptr;
    double x = 0, y = 0;
    if (player) {
        // The player's place on screen, not in the world, is taken because the camera is about to
        // be reset to scroll 0 and zoom 1. It must therefore be read before that reset.
        runtime::Ref<flixel::math::FlxPoint> at = player->getScreenPosition(nullptr, play->camGame);
        x = at->x;
        y = at->y;
    }
    boyfriend = runtime::make<objects::Character>(x, y, characterName, true);
    if (player) {
        // Swaps the player's own offset for the death character's. With a screen x of 700, a death
        // offset of 20 and a player offset of 50, x becomes 670.
        boyfriend->x += element(boyfriend->positionArray, 0) - element(player->positionArray, 0);
        boyfriend->y += element(boyfriend->positionArray, 1) - element(player->positionArray, 1);
    }
    // Hiding stops the drawing only; the animations still advance, and update() depends on them
    // for its timing.
    boyfriend->visible = false;
    add(boyfriend);

    FlxG::sound()->play(Dynamic(backend::Paths::sound("bleh")), 1, false, nullptr, true, nullptr);
    if (runtime::Ref<flixel::FlxCamera> camera = FlxG::camera()) {
        camera->scroll().set(0, 0);
        // The old follow target is dropped first, otherwise the camera would be pulled away again
        // from the centre set on the next line.
        camera->follow(nullptr, 0, 1);
        camera->focusOn(runtime::make<flixel::math::FlxPoint>(FlxG::width / 2.0, FlxG::height / 2.0));
        camera->set_zoom(1);
    }
    boyfriend->playAnim("firstDeath");

    if (play) {
        // Set before the start event, so scripts handling onGameOverStart already see inGameOver
        // as true.
        play->setOnScripts("inGameOver", true);
        hook("onGameOverStart", nullptr);
    }

    respawn = runtime::make<flixel::text::FlxText>(100, FlxG::height * 0.89, 0, "PRESS ''E'' TO RESTART", 80);
    respawn->setFormat(Dynamic(backend::Paths::font("lefont.ttf")), 80, static_cast<int32_t>(0xFFFFFFFF), Dynamic("right"), nullptr, 0, true);
    respawn->antialiasing = backend::ClientPrefs::data->antialiasing;
    add(respawn);
    respawn->set_alpha(0);

    // The closure holds its own reference to the text, which keeps the object in memory until the
    // timer fires, even if this screen has gone by then. The fade starts after 1 s and lasts 2 s,
    // so the line is fully visible 3 s after creation.
    runtime::Ref<flixel::text::FlxText> line = respawn;
    runtime::make<flixel::util::FlxTimer>()->start(1, function([line] {
        auto to = runtime::makeAnon();
        to->set("alpha", 1.0);
        auto options = runtime::makeAnon();
        options->set("ease", runtime::getField(Dynamic(&runtime::classOf<flixel::tweens::FlxEase>()), "expoOut"));
        flixel::tweens::FlxTween::tween(Dynamic(line), Dynamic(to), 2, Dynamic(options));
    }), 1);

    MusicBeatSubstate::create();
}

void GameOverSubstate::update(double elapsed) {
    using flixel::FlxG;
    // Holds the screen alive to the end of this method, since a script hook or leaving the song
    // may drop the last other reference to it.
    runtime::Ref<GameOverSubstate> keep(this);
    MusicBeatSubstate::update(elapsed);
    hook("onUpdate", elapsed);

    if (FlxG::keys() && FlxG::keys()->checkStatus(RETRY_KEY, flixel::input::FlxInputState::JUST_PRESSED)) endBullshit();
    backend::Controls* controls = backend::Controls::instance.get();
    if (controls && controls->get_BACK()) {
        if (auto& music = FlxG::sound()->music) music->stop();
        leaveSongForMenus();
        hook("onGameOverConfirm", false);
    }

    if (flixel::animation::FlxAnimation* anim = boyfriend ? boyfriend->animation().curAnim() : nullptr) {
        // startedDeath is set further down on the update that first sees "firstDeath" finished, so
        // the loop begins one update later. The current animation is fetched again afterwards
        // because playAnim may have changed it.
        if (anim->name == "firstDeath" && anim->get_finished() && startedDeath) boyfriend->playAnim("deathLoop");
        anim = boyfriend->animation().curAnim();
        if (anim->name == "firstDeath") {
            if (anim->get_curFrame() >= 12 && !moveCamera) {
                if (runtime::Ref<flixel::FlxCamera> camera = FlxG::camera(); camera && camFollow)
                    camera->follow(camFollow, flixel::FlxCamera::LOCKON, 0.6);
                // Set even when there is no camFollow or camera, so this is tried once: a target
                // assigned after that moment is not picked up here.
                moveCamera = true;
            }
            if (anim->get_finished() && !playingDeathSound) {
                startedDeath = true;
                // Stays null when there is no song or the song has no stage field; the string test
                // then sends it to the ordinary branch.
                Dynamic stage;
                if (!PlayState::SONG.isNull()) runtime::tryGetField(PlayState::SONG, "stage", stage);
                if (stage.isString() && runtime::toString(stage) == "outpost") {
                    // Keeps the voice line from being started again on later updates while
                    // "firstDeath" is still the current animation.
                    playingDeathSound = true;
                    coolStartDeath(0.2);
                    playDeathVoiceLine();
                } else {
                    coolStartDeath();
                }
            }
        }
    }

    // The song clock follows the music only while it plays; otherwise it keeps its last value,
    // which is 0 from create() at first.
    if (auto& music = FlxG::sound()->music; music && music->get_playing()) backend::Conductor::songPosition = music->get_time();
    hook("onUpdatePost", elapsed);
}

// Plays one of 25 numbered lines, for example "vornGameover/vornGameover-7", and brings the music
// up when it ends. The completion callback holds a reference to this screen, so its flags can
// still be read then.
void GameOverSubstate::playDeathVoiceLine() {
    using flixel::FlxG;
    const int32_t n = FlxG::random()->intRange(1, 25, {});
    FlxG::sound()->play(Dynamic(backend::Paths::sound("vornGameover/vornGameover-" + std::to_string(n))), 1, false, nullptr, true,
                        function([self = runtime::Ref<GameOverSubstate>(this)] {
                            // Once a retry is confirmed the music must not be started again under
                            // the fade to black.
                            if (self->isEnding) return;
                            auto& music = FlxG::sound()->music;
                            if (!music) return;
                            if (!music->get_playing()) music->play(false, 0, std::nullopt);
                            // A fade already running is cancelled first, so two tweens do not
                            // drive the volume at once.
                            if (music->fadeTween) music->fadeTween->cancel();
                            music->fadeIn(0.2, 1, 4, nullptr);
                        }));
}

// Confirms the retry. isEnding lets only the first key press through, so just one timer and one
// restart are queued. The fade starts after 0.7 s and takes 1 s, so the state is reset about 1.7 s
// after the key.
void GameOverSubstate::endBullshit() {
    if (isEnding) return;
    isEnding = true;
    boyfriend->playAnim("deathConfirm", true);
    runtime::make<flixel::util::FlxTimer>()->start(0.7, function([] {
        if (runtime::Ref<flixel::FlxCamera> camera = flixel::FlxG::camera())
            camera->fade(static_cast<int32_t>(0xFF000000), 1, false, function([] { backend::MusicBeatState::resetState(); }), false);
    }), 1);
    hook("onGameOverConfirm", true);
}

void GameOverSubstate::coolStartDeath(double) {}

void GameOverSubstate::destroy() {
    // Releases the static reference, which would otherwise keep the closed screen alive and
    // visible to scripts as the current one.
    instance = nullptr;
    MusicBeatSubstate::destroy();
}

// Calls a script event on the play screen, or does nothing without one. A null argument means an
// empty argument list, not a list holding null.
void GameOverSubstate::hook(const char* name, const Dynamic& arg) {
    if (!PlayState::instance) return;
    auto args = runtime::makeArray();
    if (!arg.isNull()) args->push(arg);
    PlayState::instance->callOnScripts(name, Dynamic(args), true);
}

}  // namespace substates

// Exposes the members to scripts by name. Default arguments are not part of a method pointer, so
// the 1.0 for coolStartDeath repeats the header's default and must be kept equal to it.
LUMEN_CLASS(substates::GameOverSubstate, "substates.GameOverSubstate", backend::MusicBeatSubstate) {
    using substates::GameOverSubstate;
    b.constructor<>();
    b.staticVar<&GameOverSubstate::characterName>("characterName");
    b.staticVar<&GameOverSubstate::deathSoundName>("deathSoundName");
    b.staticVar<&GameOverSubstate::loopSoundName>("loopSoundName");
    b.staticVar<&GameOverSubstate::endSoundName>("endSoundName");
    b.staticVar<&GameOverSubstate::instance>("instance");
    b.var<&GameOverSubstate::boyfriend>("boyfriend");
    b.var<&GameOverSubstate::camFollow>("camFollow");
    b.var<&GameOverSubstate::moveCamera>("moveCamera");
    b.var<&GameOverSubstate::playingDeathSound>("playingDeathSound");
    b.var<&GameOverSubstate::stageSuffix>("stageSuffix");
    b.var<&GameOverSubstate::respawn>("respawn");
    b.var<&GameOverSubstate::charX>("charX");
    b.var<&GameOverSubstate::charY>("charY");
    b.var<&GameOverSubstate::startedDeath>("startedDeath");
    b.var<&GameOverSubstate::isEnding>("isEnding");
    b.staticMethod<&GameOverSubstate::resetVariables>("resetVariables");
    b.method<&GameOverSubstate::create>("create");
    b.method<&GameOverSubstate::update>("update");
    b.method<&GameOverSubstate::endBullshit>("endBullshit");
    b.method<&GameOverSubstate::coolStartDeath>("coolStartDeath", {1.0});
    b.method<&GameOverSubstate::destroy>("destroy");
}
