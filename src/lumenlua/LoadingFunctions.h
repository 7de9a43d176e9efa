#pragma once
// The Lua functions that leave the song for another chart (loadSong), give a sprite a new
// image or frame sheet (loadGraphic, loadFrames) and read or move an object in the draw
// order of the screen that scripts act on (getObjectOrder, setObjectOrder). Image names go
// through the asset paths, so they reach only the content trees.
namespace lumenlua {

class ZestroLua;

class LoadingFunctions {
public:
    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
