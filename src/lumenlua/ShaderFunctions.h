#pragma once
// The Lua functions that put runtime shaders from the mods' shaders/ folders on sprites, take
// them off, and read and set their uniforms by name. `initLuaShader` and `setSpriteShader`
// are local (they read the calling script's `runtimeShaders`); the rest are global.
//
// `setSpriteShader` builds the shader at once while the game's GL context is open: one that
// does not compile gives a red line with the compiler's message and is not put on the sprite,
// so the sprite keeps drawing as before. A shader's parameters are the uniforms its program
// declares outside comments.
#include <string>

#include "runtime/ClassBuilder.h"

namespace flixel::addons::display {
class FlxRuntimeShader;
}

namespace lumenlua {

class ZestroLua;

class ShaderFunctions : public runtime::Object {
    LUMEN_OBJECT(ShaderFunctions)
    static void implement(ZestroLua& script);
    // The runtime shader of the sprite an object path names; null (after a red line when no
    // sprite is found) when it has none. A shader of another kind is a type error.
    static runtime::Ref<flixel::addons::display::FlxRuntimeShader> getShader(const std::string& obj);

private:
    ShaderFunctions() = default;
};

}  // namespace lumenlua
