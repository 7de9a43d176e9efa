#include "lumenlua/GameFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <lua.hpp>

#include "backend/ByClassName.h"
#include "backend/Conductor.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxColor.h"
#include "lime/system/System.h"
#include "lumenlua/CommandPipe.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ShellCommand.h"
#include "lumenlua/ZestroLua.h"
#include "openfl/media/Sound.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using binding::addAction;
using binding::addGlobal;
using binding::callOn;
using binding::fieldOf;
using binding::playScreen;
using runtime::Dynamic;
using runtime::Ref;

namespace {

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

Dynamic nonNull(Dynamic value) {
    if (value.isNull()) runtime::throwError("Null Object Reference");
    return value;
}

// A counter of the play screen changed, then the rating worked out again from it.
void changeCounter(const char* field, int32_t value, bool add) {
    const Dynamic game = playScreen();
    const uint32_t old = add ? static_cast<uint32_t>(runtime::toInt(runtime::getField(game, field))) : 0;
    runtime::setField(game, field, Dynamic(static_cast<int32_t>(old + static_cast<uint32_t>(value))));
    callOn(game, "RecalculateRating", {Dynamic(false)});
}

void addCounter(ZestroLua& script, const char* name, const char* field, bool add) {
    addAction(script, name, [field, add](const LuaFunctionArgs& a) {
        changeCounter(field, a.whole(0), add);
    });
}

void addGetter(ZestroLua& script, const char* name, const char* field) {
    addGlobal(script, name, [field](const LuaFunctionArgs&) { return runtime::getField(playScreen(), field); });
}

void addSetter(ZestroLua& script, const char* name, const char* field, bool asText) {
    addAction(script, name, [field, asText](const LuaFunctionArgs& a) {
        const std::optional<std::string> text = a.text(0);
        runtime::setField(playScreen(), field, asText ? (text ? Dynamic(*text) : Dynamic()) : Dynamic(a.number(0)));
    });
}

// The position family reads the opponent also as "opponent"; the other functions do not.
Dynamic characterGroup(const LuaFunctionArgs& a) {
    const std::string name = lowered(a.text(0, ""));
    const char* group = name == "dad" || name == "opponent" ? "dadGroup" : name == "gf" || name == "girlfriend" ? "gfGroup" : "boyfriendGroup";
    return nonNull(fieldOf(playScreen(), group));
}

void addCharacterPosition(ZestroLua& script, const char* getter, const char* setter, const char* axis) {
    addGlobal(script, getter, [axis](const LuaFunctionArgs& a) { return Dynamic(runtime::toFloat(runtime::getField(characterGroup(a), axis))); });
    addAction(script, setter, [axis](const LuaFunctionArgs& a) {
        runtime::setField(characterGroup(a), axis, Dynamic(a.number(1)));
    });
}

Ref<flixel::FlxCamera> cameraNamed(const LuaFunctionArgs& a) {
    Ref<flixel::FlxCamera> camera(LuaUtils::cameraFromString(a.text(0, "")).as<flixel::FlxCamera>());
    if (!camera) runtime::throwError("Null Object Reference");
    return camera;
}

void addColorParse(ZestroLua& script, const char* name) {
    addGlobal(script, name, [](const LuaFunctionArgs& a) {
        const std::optional<std::string> text = a.text(0);
        return text ? flixel::util::FlxColor::fromString(*text) : Dynamic();
    });
}

void addMouse(ZestroLua& script, const char* name, bool horizontal) {
    addGlobal(script, name, [horizontal](const LuaFunctionArgs& a) {
        const flixel::input::mouse::FlxMouse* mouse = flixel::FlxG::mouse();
        if (!mouse) runtime::throwError("Null Object Reference");
        const Ref<flixel::math::FlxPoint> point = mouse->getScreenPosition(cameraNamed(a), nullptr);
        return Dynamic(horizontal ? point->x : point->y);
    });
}

using PointOf = Ref<flixel::math::FlxPoint> (*)(const flixel::FlxSprite&);

// A coordinate of a sprite that a path names; 0 when the path names no sprite.
void addSpritePoint(ZestroLua& script, const char* name, PointOf pointOf, bool horizontal) {
    addGlobal(script, name, [pointOf, horizontal](const LuaFunctionArgs& a) {
        const Ref<flixel::FlxSprite> sprite(binding::objectAt(a.text(0, "null")).as<flixel::FlxSprite>());
        if (!sprite) return Dynamic(0);
        const Ref<flixel::math::FlxPoint> point = pointOf(*sprite);
        return Dynamic(horizontal ? point->x : point->y);
    });
}

Ref<flixel::math::FlxPoint> midpoint(const flixel::FlxSprite& s) { return s.getMidpoint(nullptr); }
Ref<flixel::math::FlxPoint> graphicMidpoint(const flixel::FlxSprite& s) { return s.getGraphicMidpoint(nullptr); }
Ref<flixel::math::FlxPoint> screenPosition(const flixel::FlxSprite& s) { return s.getScreenPosition(nullptr, flixel::FlxG::camera()); }

void stopFollowing() {
    if (const Ref<flixel::FlxCamera> camera = flixel::FlxG::camera()) camera->set_followLerp(0);
}

void addScoreAndHealth(ZestroLua& script) {
    addCounter(script, "addScore", "songScore", true);
    addCounter(script, "addMisses", "songMisses", true);
    addCounter(script, "addHits", "songHits", true);
    addCounter(script, "setScore", "songScore", false);
    addCounter(script, "setMisses", "songMisses", false);
    addCounter(script, "setHits", "songHits", false);
    addGetter(script, "getScore", "songScore");
    addGetter(script, "getMisses", "songMisses");
    addGetter(script, "getHits", "songHits");
    addAction(script, "setHealth", [](const LuaFunctionArgs& a) {
        callOn(playScreen(), "set_health", {Dynamic(a.number(0))});
    });
    addAction(script, "addHealth", [](const LuaFunctionArgs& a) {
        const Dynamic game = playScreen();
        callOn(game, "set_health", {Dynamic(runtime::toFloat(runtime::getField(game, "health")) + a.number(0))});
    });
    addGetter(script, "getHealth", "health");
}

void addColoursAndPreloading(ZestroLua& script) {
    addColorParse(script, "FlxColor");
    addColorParse(script, "getColorFromName");
    addColorParse(script, "getColorFromString");
    addGlobal(script, "getColorFromHex", [](const LuaFunctionArgs& a) {
        const std::optional<std::string> digits = a.text(0);
        return digits ? flixel::util::FlxColor::fromString("#" + *digits) : Dynamic();
    });
    addAction(script, "addCharacterToList", [](const LuaFunctionArgs& a) {
        const std::string side = lowered(a.text(1, ""));
        const int32_t type = side == "dad" ? 1 : side == "gf" || side == "girlfriend" ? 2 : 0;
        callOn(playScreen(), "addCharacterToList", {Dynamic(a.text(0, "null")), Dynamic(type)});
    });
    addAction(script, "precacheImage", [](const LuaFunctionArgs& a) {
        backend::Paths::image(a.text(0, "null"), std::nullopt, a.flag(1, true));
    });
    addAction(script, "precacheSound", [](const LuaFunctionArgs& a) {
        backend::Paths::sound(a.text(0, "null"));
    });
    addAction(script, "precacheMusic", [](const LuaFunctionArgs& a) {
        backend::Paths::music(a.text(0, "null"));
    });
}

// os.exit would end the process from inside a frame; it asks the game to quit with that code
// instead (true and false stand for success and failure, as in the standard library), and
// the game shuts down in order once the frame is over. The script carries on until then.
int quitGame(lua_State* L) {
    const int code = lua_isboolean(L, 1) ? (lua_toboolean(L, 1) ? EXIT_SUCCESS : EXIT_FAILURE) : luaL_optint(L, 1, EXIT_SUCCESS);
    lime::system::System::exit(code);
    return 0;
}

void replaceExit(lua_State* L) {
    lua_getglobal(L, LUA_OSLIBNAME);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, quitGame);
        lua_setfield(L, -2, "exit");
    }
    lua_pop(L, 1);
}

void addSongFlow(ZestroLua& script) {
    replaceExit(script.state());
    ShellCommand::replaceExecute(script.state());
    CommandPipe::replacePopen(script.state());
    addGlobal(script, "triggerEvent", [](const LuaFunctionArgs& a) {
        const auto textOrNull = [&a](size_t i) { return a.text(i) ? Dynamic(*a.text(i)) : Dynamic(); };
        callOn(playScreen(), "triggerEvent", {Dynamic(a.text(0, "null")), textOrNull(1), textOrNull(2), Dynamic(backend::Conductor::songPosition)});
        return Dynamic(true);
    });
    addGlobal(script, "startCountdown", [](const LuaFunctionArgs&) {
        callOn(playScreen(), "startCountdown");
        return Dynamic(true);
    });
    addGlobal(script, "endSong", [](const LuaFunctionArgs&) {
        const Dynamic game = playScreen();
        callOn(game, "KillNotes");
        callOn(game, "endSong");
        return Dynamic(true);
    });
    addGlobal(script, "restartSong", [](const LuaFunctionArgs& a) {
        runtime::setField(playScreen(), "persistentUpdate", Dynamic(false));
        stopFollowing();
        const Dynamic skip(a.flag(0));
        backend::byname::callStatic("substates.PauseSubState", "restartSong", runtime::Args(&skip, 1));
        return Dynamic(true);
    });
    addGlobal(script, "exitSong", [](const LuaFunctionArgs& a) {
        using flixel::addons::transition::FlxTransitionableState;
        const Dynamic game = playScreen();
        if (a.flag(0)) FlxTransitionableState::skipNextTransIn = FlxTransitionableState::skipNextTransOut = true;
        backend::byname::switchTo(backend::PlaySession::isStoryMode ? "states.StoryMenuState" : "states.MainMenuState");
        backend::DiscordClient::resetClientID();
        flixel::FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, Dynamic());
        backend::byname::setStatic("states.PlayState", "changedDifficulty", Dynamic(false));
        backend::byname::setStatic("states.PlayState", "chartingMode", Dynamic(false));
        runtime::setField(game, "transitioning", Dynamic(true));
        stopFollowing();
        backend::Mods::loadTopMod();
        return Dynamic(true);
    });
    addGlobal(script, "getSongPosition", [](const LuaFunctionArgs&) { return Dynamic(backend::Conductor::songPosition); });
}

void addCharactersAndCamera(ZestroLua& script) {
    addCharacterPosition(script, "getCharacterX", "setCharacterX", "x");
    addCharacterPosition(script, "getCharacterY", "setCharacterY", "y");
    addGlobal(script, "cameraSetTarget", [](const LuaFunctionArgs& a) {
        const bool opponent = a.text(0, "") == "dad";
        callOn(playScreen(), "moveCamera", {Dynamic(opponent)});
        return Dynamic(opponent);
    });
    addAction(script, "cameraShake", [](const LuaFunctionArgs& a) {
        cameraNamed(a)->shake(a.number(1), a.number(2), Dynamic(), true, flixel::util::FlxAxes::XY);
    });
    addAction(script, "cameraFlash", [](const LuaFunctionArgs& a) {
        cameraNamed(a)->flash(backend::CoolUtil::colorFromString(a.text(1, "")), a.number(2), Dynamic(), a.flag(3));
    });
    addAction(script, "cameraFade", [](const LuaFunctionArgs& a) {
        cameraNamed(a)->fade(backend::CoolUtil::colorFromString(a.text(1, "")), a.number(2), false, Dynamic(), a.flag(3));
    });
    addSetter(script, "setRatingPercent", "ratingPercent", false);
    addSetter(script, "setRatingName", "ratingName", true);
    addSetter(script, "setRatingFC", "ratingFC", true);
    addMouse(script, "getMouseX", true);
    addMouse(script, "getMouseY", false);
    addSpritePoint(script, "getMidpointX", midpoint, true);
    addSpritePoint(script, "getMidpointY", midpoint, false);
    addSpritePoint(script, "getGraphicMidpointX", graphicMidpoint, true);
    addSpritePoint(script, "getGraphicMidpointY", graphicMidpoint, false);
    addSpritePoint(script, "getScreenPositionX", screenPosition, true);
    addSpritePoint(script, "getScreenPositionY", screenPosition, false);
    addAction(script, "characterDance", [](const LuaFunctionArgs& a) {
        const std::string name = lowered(a.text(0, ""));
        const Dynamic game = playScreen();
        if (name == "gf" || name == "girlfriend") {
            if (const Dynamic gf = fieldOf(game, "gf"); !gf.isNull()) callOn(gf, "dance");
        } else {
            callOn(fieldOf(game, name == "dad" ? "dad" : "boyfriend"), "dance");
        }
    });
}

}  // namespace

void GameFunctions::implement(ZestroLua& script) {
    addScoreAndHealth(script);
    addColoursAndPreloading(script);
    addSongFlow(script);
    addCharactersAndCamera(script);
}

}  // namespace lumenlua
