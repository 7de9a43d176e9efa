/*
 * Plays a video as a display object of the game and ties it to the game's sound, keys and stage
 * size. The constructor hooks the player's three events to methods here, and playVideo starts a
 * per-frame update that runs until the video ends. Natural end, skip and error all meet in
 * onVLCEndReached, which undoes what playVideo set up and then tells the owner through
 * finishCallback.
 */
#include "videoplayer/VideoHandler.h"

#include <filesystem>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lime/system/System.h"
#include "lime/ui/Window.h"
#include "openfl/display/Stage.h"
#include "openfl/events/Event.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"

namespace videoplayer {

using flixel::FlxG;
using openfl::events::Event;

namespace {

// The function holds a plain pointer and not a Ref: the handler stores it in its own fields, and a
// counted reference there would form a cycle that keeps the handler alive. It must not be called
// once the handler is gone.
runtime::Dynamic callbackOf(VideoHandler* handler, void (VideoHandler::*method)()) {
    return runtime::Dynamic(runtime::makeFunction(
        [handler, method](runtime::Args) {
            (handler->*method)();
            return runtime::Dynamic();
        },
        0));
}

void callIfSet(const runtime::Dynamic& callback) {
    runtime::Dynamic fn = callback;  // the call may replace the field
    if (!fn.isNull()) runtime::call(fn, {});
}

}  // namespace

VideoHandler::VideoHandler(int32_t index) {
    onOpening = callbackOf(this, &VideoHandler::onVLCOpening);
    onEndReached = callbackOf(this, &VideoHandler::onVLCEndReached);
    onEncounteredError = callbackOf(this, &VideoHandler::onVLCEncounteredError);
    FlxG::addChildBelowMouse(runtime::Ref<openfl::display::DisplayObject>(this), index);
}

void VideoHandler::playVideo(const std::string& path, bool loop, bool pauseMusic, bool prepareOnly) {
    // Remembered because onVLCEndReached uses it to decide whether to resume the music.
    this->pauseMusic = pauseMusic;
    auto* sound = FlxG::sound();
    if (sound->music && pauseMusic) sound->music->pause();
    // Registered before play, so an error reported from inside that call already finds the
    // listener to remove. Removal looks up the same "update" field, and the two lookups must stay
    // alike.
    FlxG::stage()->addEventListener(Event::ENTER_FRAME, runtime::getField(runtime::Dynamic(this), "update"));
    givenPath_ = path;
    std::string file = path;
    std::error_code ec;
    // A file found under the working directory is played by its full path; otherwise, or if that
    // directory cannot be read, the path goes to the player as given.
    const std::string underCwd = std::filesystem::current_path(ec).string() + "/" + path;
    if (!ec && std::filesystem::exists(underCwd, ec)) file = underCwd;
    play(file, loop, prepareOnly);
}

// Scales the game's volume to whole percent, cutting off fractions: 0.5 gives 50, and muted or
// canUseSound off gives 0.
int32_t VideoHandler::gameVolume() const {
    const auto* sound = FlxG::sound();
    const double m = sound->muted || !canUseSound ? 0 : 1;
    return static_cast<int32_t>(sound->get_volume() * m * 100);
}

void VideoHandler::update(const runtime::Dynamic&) {
    runtime::Ref<VideoHandler> keep(this);
    // A skip takes the same route as a natural end, so finishCallback runs too. The return matters
    // because the player has been disposed by then.
    if (canSkip && FlxG::keys() && FlxG::keys()->anyJustPressed(skipKeys) && get_isPlaying() && isDisplaying) {
        onVLCEndReached();
        return;
    }
    if (canUseAutoResize && videoWidth > 0 && videoHeight > 0) {
        set_width(calcSize(0));
        set_height(calcSize(1));
    }
    // Set each frame so that volume and mute changes made during playback reach the video.
    set_volume(gameVolume());
}

// Fits the game's aspect ratio inside the stage; 0 asks for the width, 1 for the height, and other
// values give 0. For a 1280x720 game on a 1000x800 stage, the width 1422 is capped to 1000 and the
// height is 562.
int32_t VideoHandler::calcSize(int32_t ind) const {
    const auto* stage = FlxG::stage();
    const double stageWidth = stage->get_stageWidth(), stageHeight = stage->get_stageHeight();
    double w = (static_cast<double>(FlxG::width) / FlxG::height) * stageHeight;
    double h = (static_cast<double>(FlxG::height) / FlxG::width) * stageWidth;
    if (h > stageHeight) h = stageHeight;
    if (w > stageWidth) w = stageWidth;
    if (ind == 0) return static_cast<int32_t>(w);
    if (ind == 1) return static_cast<int32_t>(h);
    return 0;
}

void VideoHandler::onVLCOpening() {
    set_volume(gameVolume());
    callIfSet(openingCallback);
}

void VideoHandler::onVLCEndReached() {
    runtime::Ref<VideoHandler> keep(this);  // leaving the display list may drop the last other reference
    auto* sound = FlxG::sound();
    if (sound->music && pauseMusic) sound->music->resume();
    if (auto* stage = FlxG::stage(); stage->hasEventListener(Event::ENTER_FRAME))
        stage->removeEventListener(Event::ENTER_FRAME, runtime::getField(runtime::Dynamic(this), "update"));
    // The frame listener is gone before the player is disposed, and finishCallback comes last,
    // when the handler is already off the display list.
    dispose();
    if (auto* game = FlxG::game(); game && game->contains(keep)) game->removeChild(keep);
    callIfSet(finishCallback);
}

void VideoHandler::onVLCEncounteredError() {
    static const std::string kTitle = "VLC Error!";
    LUMEN_LOG("Video failed: " + failure());
    // Read before onVLCEndReached disposes the player. An empty reason selects the fixed text
    // below.
    const std::string reason = failureReason();
    // The player is told which file and why, in the game's own words for the file.
    const std::string message = reason.empty() ? "Error cannot be specified" : "The video " + givenPath_ + " cannot be played: " + reason + ".";
    if (auto* window = lime::ui::Window::current()) window->alert(message, kTitle);
    else lime::system::System::alert(message, kTitle);
    // An error finishes like a normal end, so the music resumes and an owner waiting on
    // finishCallback is not left hanging.
    onVLCEndReached();
}

}  // namespace videoplayer

LUMEN_CLASS(videoplayer::VideoHandler, "videoplayer.VideoHandler", videoplayer::vlc::VLCBitmap) {
    using videoplayer::VideoHandler;
    b.constructor<int32_t>({0});
    b.var<&VideoHandler::canSkip>("canSkip");
    b.var<&VideoHandler::skipKeys>("skipKeys");
    b.var<&VideoHandler::canUseSound>("canUseSound");
    b.var<&VideoHandler::canUseAutoResize>("canUseAutoResize");
    b.var<&VideoHandler::openingCallback>("openingCallback");
    b.var<&VideoHandler::finishCallback>("finishCallback");
    b.var<&VideoHandler::pauseMusic>("pauseMusic");
    b.method<&VideoHandler::playVideo>("playVideo", {false, false, false});
    b.method<&VideoHandler::update>("update");
    b.method<&VideoHandler::calcSize>("calcSize");
    b.method<&VideoHandler::onVLCOpening>("onVLCOpening");
    b.method<&VideoHandler::onVLCEndReached>("onVLCEndReached");
    b.method<&VideoHandler::onVLCEncounteredError>("onVLCEncounteredError");
}
