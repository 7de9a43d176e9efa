#pragma once
// The Lua functions over the song in play: its score counters, health and rating texts;
// colour numbers from colour texts; preloading of characters, images, sounds and music;
// the song's flow (an event now, the countdown, its end, a restart, leaving it); the
// characters' positions and dances; the camera's target and effects; the mouse position;
// and the midpoints and screen positions of sprites named by a path.
namespace lumenlua {

class ZestroLua;

class GameFunctions {
public:
    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
