/*
 * Fills one script with the whole function library by running every group's registration on it in
 * turn. The sequence is part of the behaviour: where two groups bind the same name, the one
 * further down wins.
 */
#include "lumenlua/LuaLibrary.h"

#include "backend/DiscordClient.h"
#include "lumenlua/AtlasSpriteFunctions.h"
#include "lumenlua/CustomSubstate.h"
#include "lumenlua/DeprecatedFunctions.h"
#include "lumenlua/DisplayFunctions.h"
#include "lumenlua/ExtraFunctions.h"
#include "lumenlua/GameFunctions.h"
#include "lumenlua/HScript.h"
#include "lumenlua/LoadingFunctions.h"
#include "lumenlua/ReflectionFunctions.h"
#include "lumenlua/ScriptFunctions.h"
#include "lumenlua/ShaderFunctions.h"
#include "lumenlua/SoundFunctions.h"
#include "lumenlua/SpriteFunctions.h"
#include "lumenlua/TextFunctions.h"
#include "lumenlua/TweenFunctions.h"
#include "lumenlua/ZestroLua.h"

namespace lumenlua {

void LuaLibrary::implement(ZestroLua& script) {
    ScriptFunctions::implement(script);
    LoadingFunctions::implement(script);
    TweenFunctions::implement(script);
    GameFunctions::implement(script);
    SpriteFunctions::implement(script);
    DisplayFunctions::implement(script);
    SoundFunctions::implement(script);
    // Runs after the script object's other groups, so its names override theirs, yet the families
    // below can still override it.
    ScriptFunctions::implementClosing(script);

    // Takes the raw Lua state, not the script object.
    backend::DiscordClient::addLuaCallbacks(script.state());
    HScript::implement(script);
    AtlasSpriteFunctions::implement(script);
    ReflectionFunctions::implement(script);
    TextFunctions::implement(script);
    ExtraFunctions::implement(script);
    CustomSubstate::implement(script);
    ShaderFunctions::implement(script);
    // Being last, this group wins any name it shares with the ones above.
    DeprecatedFunctions::implement(script);
}

}  // namespace lumenlua
