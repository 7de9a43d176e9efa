#pragma once
// The Lua functions of script texts: make them on the HUD camera, change their text, size,
// box, border, colour, font, italic style and alignment, read some of it back, and show or
// remove them. The setters and getters also reach the play screen's own text fields (the
// score text, for one) by field name.
#include "runtime/ClassBuilder.h"

namespace lumenlua {

class ZestroLua;

class TextFunctions : public runtime::Object {
    LUMEN_OBJECT(TextFunctions)
    static void implement(ZestroLua& script);

private:
    TextFunctions() = default;
};

}  // namespace lumenlua
