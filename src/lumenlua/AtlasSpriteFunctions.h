#pragma once
// The Lua functions of animation-atlas sprites: makeAtlasSprite, loadAnimateAtlas,
// addAnimationBySymbol and addAnimationBySymbolIndices. The sprites live in the play
// screen's custom variables under their tag (not among the script sprites), so the general
// sprite functions reach them by name and removeLuaSprite does not.
#include "runtime/ClassBuilder.h"

namespace lumenlua {

class ZestroLua;

class AtlasSpriteFunctions : public runtime::Object {
    LUMEN_OBJECT(AtlasSpriteFunctions)
    static void implement(ZestroLua& script);

private:
    AtlasSpriteFunctions() = default;
};

}  // namespace lumenlua
