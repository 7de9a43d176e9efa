#pragma once
// The Lua functions that change how an object is shown (camera, blend mode, centring), test
// two objects for overlap, read a sprite's pixel, recolour the health and time bars, and
// start a dialogue or a video from a script.
namespace lumenlua {

class ZestroLua;

class DisplayFunctions {
public:
    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
