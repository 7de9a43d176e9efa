#pragma once
// The old Lua function names older scripts still call. Each does a small fixed job on the
// script sprites, the characters or the music and warns, through the script's trace with
// the deprecation flag, which newer function to use instead. Unlike the newer functions,
// the sprite ones find only script sprites, by their exact tag, and play animations on the
// controller directly (no per-animation offset).
#include "runtime/ClassBuilder.h"

namespace lumenlua {

class ZestroLua;

class DeprecatedFunctions : public runtime::Object {
    LUMEN_OBJECT(DeprecatedFunctions)
    static void implement(ZestroLua& script);

private:
    DeprecatedFunctions() = default;
};

}  // namespace lumenlua
