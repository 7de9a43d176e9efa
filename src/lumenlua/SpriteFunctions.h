#pragma once
// The Lua functions that make script sprites (an image, a sheet or a plain rectangle), give
// them animations and offsets, size and scale them, show them in front of or behind the
// characters and take them away; they also work on the game's own sprites named by field.
namespace lumenlua {

class ZestroLua;

class SpriteFunctions {
public:
    static void implement(ZestroLua& script);
};

}  // namespace lumenlua
