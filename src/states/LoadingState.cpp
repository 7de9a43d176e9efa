/*
 * Offers two ways into a state. The static pair sets the asset folder and passes the given state
 * straight on, without building this screen. A constructed screen runs create, which draws the
 * logo and bar and, if the songs library is there, calls setUpWait to fill callbacks with
 * one-shots. When the last of them has fired, the group calls onLoad, which switches to target.
 * Meanwhile update reads the group's counts to move the bar.
 */
#include "states/LoadingState.h"

#include "states/MenuActions.h"

#include <cmath>
#include <stdexcept>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "backend/PlayPreload.h"
#include "backend/PlaySession.h"
#include "backend/StageData.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "openfl/utils/Assets.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "states/PlayState.h"

namespace states {

using openfl::utils::Assets;

namespace {
// The top byte is the alpha, 0xFF for opaque, which puts the value past the int32_t range; the
// cast wraps it to a negative number with the same bits.
constexpr int32_t kBackgroundColour = static_cast<int32_t>(0xFFCAFF4D);
constexpr int32_t kBarColour = static_cast<int32_t>(0xFFFF16D2);
constexpr double kShortestWait = 1.5;
}  // namespace

LoadingState::LoadingState(runtime::Ref<flixel::FlxState> target, bool stopMusic, std::optional<std::string> directory)
    : target(std::move(target)), stopMusic(stopMusic), directory(std::move(directory)) {}

runtime::Ref<flixel::FlxState> LoadingState::getNextState(runtime::Ref<flixel::FlxState> target, bool stopMusic) {
    std::string folder = "shared";
    // The exchange empties the request as it reads it, so a folder asked for once cannot leak into
    // the next state: a second call finds nothing and falls back to "shared", as does an empty
    // name.
    std::optional<std::string> asked = std::exchange(backend::StageData::forceNextDirectory, std::nullopt);
    if (asked && !asked->empty()) folder = *asked;
    backend::Paths::setCurrentLevel(folder);
    LUMEN_LOG("Setting asset folder to " + folder);
    if (stopMusic && flixel::FlxG::sound()->music) flixel::FlxG::sound()->music->stop();
    // The song's pictures decode while the menu fades out.
    if (dynamic_cast<PlayState*>(target.get())) backend::PlayPreload::start(PlayState::hudPictures(), target->serial());
    return target;
}

void LoadingState::loadAndSwitchState(runtime::Ref<flixel::FlxState> target, bool stopMusic) {
    backend::MusicBeatState::switchState(getNextState(std::move(target), stopMusic));
}

runtime::Ref<openfl::media::Sound> LoadingState::getSongPath() {
    return backend::Paths::inst(runtime::toString(backend::PlaySession::chartField("song")));
}

runtime::Ref<openfl::media::Sound> LoadingState::getVocalPath() {
    return backend::Paths::voices(runtime::toString(backend::PlaySession::chartField("song")));
}

bool LoadingState::initSongsManifest() { return Assets::hasLibrary("songs"); }

std::string LoadingState::songTrackId(const std::string& track) {
    std::string song = backend::Paths::formatToSongPath(runtime::toString(backend::PlaySession::chartField("song")));
    return "songs:" + backend::Paths::libraryFile(backend::Paths::getPath(song + "/" + track + "." + backend::Paths::SOUND_EXTENSION, "SOUND", std::string("songs")));
}

void LoadingState::create() {
    const int32_t w = flixel::FlxG::width, h = flixel::FlxG::height;
    auto bg = runtime::make<flixel::FlxSprite>(0, 0);
    bg->makeGraphic(w, h, kBackgroundColour, false, "");
    bg->antialiasing = backend::ClientPrefs::data->antialiasing;
    add(bg);

    zestray = runtime::make<flixel::FlxSprite>(0, 0);
    zestray->loadGraphic(runtime::Dynamic(backend::Paths::getPath("images/zestray.png", "IMAGE")), false, 0, 0, false, "");
    // A width of 0 keeps the picture's proportions. updateHitbox has to follow, because centring
    // uses the hitbox, which scaling alone leaves at its old size.
    zestray->setGraphicSize(0, h);
    zestray->updateHitbox();
    add(zestray);
    zestray->antialiasing = backend::ClientPrefs::data->antialiasing;
    zestray->scrollFactor().set(0, 0);
    zestray->screenCenterAxes(flixel::util::FlxAxes::XY);

    loadBar = runtime::make<flixel::FlxSprite>(0, h - 20);
    // Made as wide as the screen, so the horizontal scale that update sets is directly the share
    // of the screen the bar covers.
    loadBar->makeGraphic(w, 10, kBarColour, false, "");
    loadBar->screenCenterAxes(flixel::util::FlxAxes::X);
    add(loadBar);

    // Without the library callbacks stays null, which update checks before it touches the bar.
    if (initSongsManifest()) setUpWait();
}

void LoadingState::setUpWait() {
    LoadingState* self = this;
    callbacks = runtime::make<MultiCallback>(runtime::Dynamic(runtime::makeFunction([self](runtime::Args) {
        self->onLoad();
        return runtime::Dynamic();
    })));
    // Added before any load, so loads that finish at once cannot complete the group early.
    runtime::Dynamic intro = callbacks->add(std::string("introComplete"));
    // With no chart there is no song name to build a track identifier from. Voices join the wait
    // only when the chart says it has them.
    if (!backend::PlaySession::chart.isNull()) {
        checkLoadSong(songTrackId("Inst"));
        if (runtime::isTrue(backend::PlaySession::chartField("needsVoices"))) checkLoadSong(songTrackId("Voices"));
    }
    // This adds no one-shot: checkLibrary either returns at once or throws, and it asks for the
    // same library name whichever week folder was given.
    if (directory && !directory->empty() && *directory != "shared") checkLibrary("week_assets");
    flixel::FlxG::camera()->fade(flixel::FlxG::camera()->bgColor, 0.5, true, nullptr, false);
    // The tracks are loaded and ticked off before this point, so the intro one-shot is the one
    // still open. The timer fires it once after kShortestWait, and that completes the group.
    auto timer = runtime::make<flixel::util::FlxTimer>();
    timer->start(kShortestWait, runtime::Dynamic(runtime::makeFunction([intro](runtime::Args) {
        runtime::call(intro, {});
        return runtime::Dynamic();
    })), 1);
}

// A cached track adds no one-shot, so it does not count towards the bar. Otherwise the one-shot is
// registered before the load and fired as soon as getSound returns.
void LoadingState::checkLoadSong(const std::string& path) {
    if (Assets::isSoundCached(path)) return;
    runtime::Dynamic callback = callbacks->add("song:" + path);
    Assets::getSound(path, true);
    runtime::call(callback, {});
}

void LoadingState::checkLibrary(const std::string& library) {
    bool known = Assets::hasLibrary(library);
    LUMEN_LOG(known ? "true" : "false");
    if (!known) throw std::runtime_error("Missing library: " + library);
    // A registered library is a folder view: loaded as soon as it is known.
}

void LoadingState::update(double elapsed) {
    backend::MusicBeatState::update(elapsed);
    // The logo closes a tenth of its gap to 88% of the screen width each frame. On a 1280 wide
    // screen the goal is 1126.4, so a width of 1000 becomes trunc(1126.4 - 113.76) = 1012.
    const double wanted = 0.88 * flixel::FlxG::width;
    zestray->setGraphicSize(std::trunc(wanted + 0.9 * (zestray->get_width() - wanted)), 0);
    zestray->updateHitbox();
    if (menuAction("ACCEPT")) {
        // Each press widens the logo by 60 pixels, and the easing above shrinks it back over the
        // next frames.
        zestray->setGraphicSize(std::trunc(zestray->get_width() + 60), 0);
        zestray->updateHitbox();
    }
    // Covers both a screen without a group and an empty group, which would make the division below
    // divide by zero.
    if (callbacks && callbacks->length > 0) {
        // With the intro and two tracks registered and only the intro open, this is 1 - 1/3, about
        // 0.67. The cast keeps the division from being done in integers.
        targetShit = 1.0 - static_cast<double>(callbacks->numRemaining) / callbacks->length;
        loadBar->scale().x += 0.5 * (targetShit - loadBar->scale().x);
    }
}

void LoadingState::onLoad() {
    if (stopMusic && flixel::FlxG::sound()->music) flixel::FlxG::sound()->music->stop();
    backend::MusicBeatState::switchState(target);
}

void LoadingState::destroy() {
    backend::MusicBeatState::destroy();
    // Lets go of the group, whose completion function points back at this screen.
    callbacks = nullptr;
}

}  // namespace states

LUMEN_CLASS(states::LoadingState, "states.LoadingState", backend::MusicBeatState) {
    using states::LoadingState;
    b.constructor<runtime::Ref<flixel::FlxState>, bool, std::optional<std::string>>();
    b.var<&LoadingState::target>("target");
    b.var<&LoadingState::stopMusic>("stopMusic");
    b.var<&LoadingState::directory>("directory");
    b.var<&LoadingState::callbacks>("callbacks");
    b.var<&LoadingState::targetShit>("targetShit");
    b.var<&LoadingState::zestray>("zestray");
    b.var<&LoadingState::loadBar>("loadBar");
    b.method<&LoadingState::create>("create");
    b.method<&LoadingState::checkLoadSong>("checkLoadSong");
    b.method<&LoadingState::checkLibrary>("checkLibrary");
    b.method<&LoadingState::update>("update");
    b.method<&LoadingState::onLoad>("onLoad");
    b.method<&LoadingState::destroy>("destroy");
    b.staticMethod<&LoadingState::getSongPath>("getSongPath");
    b.staticMethod<&LoadingState::getVocalPath>("getVocalPath");
    // The value in braces stands in for stopMusic when a script leaves it out.
    b.staticMethod<&LoadingState::loadAndSwitchState>("loadAndSwitchState", {false});
    b.staticMethod<&LoadingState::getNextState>("getNextState", {false});
    b.staticMethod<&LoadingState::initSongsManifest>("initSongsManifest");
}
