#pragma once
// The Lua functions that play music and sounds and control the sounds a script played under
// a tag (kept in the play screen's modchartSounds, so every script reaches them): stop,
// pause and resume, fades, volume, play position and pitch. Several of them act on the music
// track when the tag is empty. A tagged sound that ends by itself leaves the map and calls
// "onSoundFinished" with its tag on every Lua script.
namespace lumenlua {

class ZestroLua;

class SoundFunctions {
public:
    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
