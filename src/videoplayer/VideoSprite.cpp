/*
 * Feeds a hidden handler's picture into a sprite. The constructor wires the handler's callbacks to
 * the sprite, playVideo() passes the request on, and update() polls until there is a bitmap to
 * load as the graphic. When the video finishes by itself the sprite is killed; when the sprite
 * goes first, endVideo() ends the video.
 */
#include "videoplayer/VideoSprite.h"

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"

namespace videoplayer {

namespace {

// The local copy keeps the function alive while it runs, even if it reassigns its own field.
void callIfSet(const runtime::Dynamic& callback) {
    runtime::Dynamic fn = callback;
    if (!fn.isNull()) runtime::call(fn, {});
}

}  // namespace

VideoSprite::VideoSprite(double x, double y) : FlxSprite(x, y) {
    makeGraphic(1, 1, 0, false, "");
    bitmap = runtime::make<VideoHandler>(0);
    bitmap->canUseAutoResize = true;
    bitmap->visible = false;
    bitmap->openingCallback = runtime::Dynamic(runtime::makeFunction(
        [this](runtime::Args) {
            callIfSet(openingCallback);
            return runtime::Dynamic();
        },
        0));
    bitmap->finishCallback = runtime::Dynamic(runtime::makeFunction(
        [this](runtime::Args) {
            // Reset so that the next video loads its graphic even if the bitmap is the same.
            oneTime = false;
            callIfSet(finishCallback);
            kill();
            return runtime::Dynamic();
        },
        0));
}

VideoSprite::~VideoSprite() { endVideo(); }

void VideoSprite::endVideo() {
    if (!bitmap) return;
    // The handler's callbacks point at this sprite; a sprite that is gone ends its video
    // rather than leave it playing, unseen and heard, in the display list.
    bitmap->openingCallback = nullptr;
    // Cleared before the end is run below, so that it cannot call finishCallback or kill() on a
    // sprite being torn down.
    bitmap->finishCallback = nullptr;
    auto* game = flixel::FlxG::game();
    if (bitmap->mediaPlayer() || (game && game->contains(bitmap))) bitmap->onVLCEndReached();
}

void VideoSprite::destroy() {
    if (isDestroyed()) return;
    endVideo();
    FlxSprite::destroy();
}

void VideoSprite::playVideo(const std::string& path, bool loop, bool pauseMusic, bool prepareOnly) {
    if (bitmap) bitmap->playVideo(path, loop, pauseMusic, prepareOnly);
}

void VideoSprite::update(double elapsed) {
    FlxSprite::update(elapsed);
    // isDisplaying can be set before the handler's render() has made bitmapData, so both are
    // checked.
    if (!bitmap || !bitmap->get_isPlaying() || !bitmap->isDisplaying || !bitmap->bitmapData) return;
    // Loaded once per video; again only when a new size made the handler a new texture.
    if (oneTime && shown_ == bitmap->bitmapData) return;
    // The MRL is the cache key: replaying a file can return its earlier graphic, which then needs
    // the current bitmap.
    auto graphic = flixel::FlxG::bitmap()->add(runtime::Dynamic(bitmap->bitmapData), false, bitmap->get_mrl());
    if (!graphic) return;
    if (graphic->get_bitmap() != bitmap->bitmapData) graphic->set_bitmap(bitmap->bitmapData);
    if (!graphic->get_imageFrame()) return;
    loadGraphic(runtime::Dynamic(graphic), false, 0, 0, false, "");
    // Needs both sizes: a 1280x720 video on a 640x360 canvas is scaled by 0.5, and the hitbox
    // follows.
    if (canvasWidth && canvasHeight) {
        setGraphicSize(*canvasWidth, *canvasHeight);
        updateHitbox();
    }
    callIfSet(graphicLoadedCallback);
    oneTime = true;
    // Holding the reference keeps the old bitmap's address from being reused, so the comparison
    // above stays reliable.
    shown_ = bitmap->bitmapData;
}

}  // namespace videoplayer

LUMEN_CLASS(videoplayer::VideoSprite, "videoplayer.VideoSprite", flixel::FlxSprite) {
    using videoplayer::VideoSprite;
    b.constructor<double, double>({0.0, 0.0});
    b.var<&VideoSprite::bitmap>("bitmap");
    b.var<&VideoSprite::canvasWidth>("canvasWidth");
    b.var<&VideoSprite::canvasHeight>("canvasHeight");
    b.var<&VideoSprite::oneTime>("oneTime");
    b.var<&VideoSprite::openingCallback>("openingCallback");
    b.var<&VideoSprite::graphicLoadedCallback>("graphicLoadedCallback");
    b.var<&VideoSprite::finishCallback>("finishCallback");
    // The defaults cover the last three parameters; the path is required.
    b.method<&VideoSprite::playVideo>("playVideo", {false, false, false});
    b.method<&VideoSprite::update>("update");
}
