/*
 * Models playback with flags alone: each bitmap method here sets paused and playing to opposite
 * values, and a held start only notes the path until playCached is called. The class blocks expose
 * these members to the runtime by name, and installFakeVideo publishes the sprite under the name
 * videoplayer.VideoSprite.
 */
#include "FakeVideo.h"

#include "backend/Conductor.h"
#include "runtime/Registry.h"

void FakeVideoBitmap::playCached() {
    paused = false;
    playing = true;
}
void FakeVideoBitmap::pause() {
    paused = true;
    playing = false;
}
void FakeVideoBitmap::resume() {
    paused = false;
    // Song time since the video's start, cut to whole milliseconds: position 5000.7 with startPos
    // 2000 gives 3000.
    seekedTo = static_cast<int32_t>(backend::Conductor::songPosition - startPos);
    playing = true;
}
void FakeVideoBitmap::stop() {
    paused = true;
    playing = false;
}

FakeVideoSprite::FakeVideoSprite(double x, double y) : FlxSprite(x, y) {}

void FakeVideoSprite::playVideo(const std::string& path, bool, bool, bool holdStart) {
    bitmap->opened = path;
    if (!holdStart) bitmap->playCached();
}

LUMEN_CLASS(FakeVideoBitmap, "tests.FakeVideoBitmap", void) {
    b.var<&FakeVideoBitmap::paused>("paused");
    b.var<&FakeVideoBitmap::startPos>("startPos");
    b.method<&FakeVideoBitmap::playCached>("playCached");
    b.method<&FakeVideoBitmap::pause>("pause");
    b.method<&FakeVideoBitmap::resume>("resume");
    b.method<&FakeVideoBitmap::stop>("stop");
}

LUMEN_CLASS(FakeVideoSprite, "tests.FakeVideoSprite", flixel::FlxSprite) {
    b.constructor<double, double>({0.0, 0.0});
    b.var<&FakeVideoSprite::bitmap>("bitmap");
    b.method<&FakeVideoSprite::playVideo>("playVideo", {false, false, false});
}

void installFakeVideo() {
    // A class already registered under the name is kept, which also makes a second call harmless.
    if (runtime::Registry::findClass("videoplayer.VideoSprite")) return;
    // Static because the registry is given its address, which must stay valid after this function
    // returns.
    static runtime::ClassInfo alias("videoplayer.VideoSprite", &runtime::classOf<FakeVideoSprite>());
    alias.construct = runtime::classOf<FakeVideoSprite>().construct;
    alias.ctorMaxArgs = 2;
    alias.ctorDefaults = {0.0, 0.0};
    runtime::Registry::addClass(&alias);
}

