/*
 * Switches the game session to another chart and changes the image or draw position of objects
 * that Lua scripts name by path. Implement registers one lambda per function on the given script:
 * addAction takes the bodies that return nothing, addGlobal those that return a value. The chart
 * switch works through the shared PlaySession, which must hold the new chart and difficulty before
 * the next screen is prepared. The two order functions share one lookup, which reports an unknown
 * object and returns an empty pair.
 */
#include "lumenlua/LoadingFunctions.h"

#include "backend/ByClassName.h"
#include "backend/Highscore.h"
#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/Song.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using binding::addAction;
using binding::addGlobal;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Paused and silent, so nothing of the old song is heard during the fade.
void silence(flixel::sound::FlxSound* sound) {
    // Lets loadSong pass the music and the vocals without testing whether the song has them.
    if (!sound) return;
    sound->pause();
    sound->set_volume(0);
}

Ref<flixel::FlxSprite> spriteAt(const LuaFunctionArgs& a) {
    // Null when the path leads to something that is no sprite; both callers then do nothing and
    // show no message.
    return Ref<flixel::FlxSprite>(binding::objectAt(a.text(0, "null")).as<flixel::FlxSprite>());
}

// The object of the path, and the member list of the screen it is drawn in; a path that
// names no game object shows the function's red line.
std::pair<Ref<flixel::FlxBasic>, Ref<flixel::group::FlxTypedGroup>> orderOf(const char* function, const LuaFunctionArgs& a) {
    const std::string name = a.text(0, "null");
    Ref<flixel::FlxBasic> object(binding::objectAt(name).as<flixel::FlxBasic>());
    if (!object) {
        ZestroLua::luaTrace(std::string(function) + ": Object " + name + " doesn't exist!", false, false, binding::kRed);
        return {};
    }
    Ref<flixel::group::FlxTypedGroup> screen(LuaUtils::getTargetInstance().as<flixel::group::FlxTypedGroup>());
    // Past this point both halves of the pair are set, so callers need to test only the object.
    if (!screen) runtime::throwError("Null Object Reference");
    return {object, screen};
}

}  // namespace

void LoadingFunctions::implement(ZestroLua& script) {
    addAction(script, "loadSong", [](const LuaFunctionArgs& a) {
        std::string name = a.text(0, "");
        // No name means the song now loaded, read from the chart before that is replaced; without
        // a chart there is nothing to read and the call fails.
        if (name.empty()) {
            if (backend::PlaySession::chart.isNull()) runtime::throwError("Null Object Reference");
            name = runtime::toString(backend::PlaySession::chartField("song"));
        }
        // Omitted or -1 keeps the current difficulty, while a call with 2 as second argument loads
        // and stores 2.
        const int32_t difficulty = a.number(1, -1) == -1 ? backend::PlaySession::storyDifficulty : a.whole(1);
        // Loading comes first: if it throws, the session keeps its old chart and difficulty and no
        // switch begins.
        backend::PlaySession::chart = backend::Song::loadFromJson(backend::Highscore::formatSong(name, difficulty), name);
        backend::PlaySession::storyDifficulty = difficulty;
        runtime::setField(binding::playScreen(), "persistentUpdate", Dynamic(false));

        const Dynamic next(backend::byname::screen("states.PlayState"));
        const Dynamic args[] = {next, Dynamic(false)};
        const Dynamic prepared = backend::byname::callStatic("states.LoadingState", "getNextState", args);
        // The state that getNextState returned is the one switched to, which need not be `next`
        // itself.
        backend::MusicBeatState::switchState(Ref<flixel::FlxState>(prepared.as<flixel::FlxState>()));

        silence(flixel::FlxG::sound()->music.get());
        silence(binding::fieldOf(binding::playScreen(), "vocals").as<flixel::sound::FlxSound>());
        if (const Ref<flixel::FlxCamera> camera = flixel::FlxG::camera()) camera->set_followLerp(0);
    });
    addGlobal(script, "loadGraphic", [](const LuaFunctionArgs& a) {
        const Ref<flixel::FlxSprite> sprite = spriteAt(a);
        const std::string image = a.text(1, "");
        if (!sprite || image.empty()) return Dynamic();
        const int32_t width = a.whole(2), height = a.whole(3);
        // Giving either size makes the image a sheet cut into frames: 150 and 150 pass true, while
        // leaving both out passes 0, 0 and false for one still image.
        sprite->loadGraphic(Dynamic(backend::Paths::image(image)), width != 0 || height != 0, width, height, false, "");
        return Dynamic();
    });
    addAction(script, "loadFrames", [](const LuaFunctionArgs& a) {
        const Ref<flixel::FlxSprite> sprite = spriteAt(a);
        const std::string image = a.text(1, "");
        if (sprite && !image.empty()) LuaUtils::loadFrames(Dynamic(sprite), image, a.text(2, "sparrow"));
    });
    addGlobal(script, "getObjectOrder", [](const LuaFunctionArgs& a) {
        const auto [object, screen] = orderOf("getObjectOrder", a);
        // An object that was not found gives -1, after orderOf has shown its message.
        return Dynamic(object ? screen->indexOf(object) : -1);
    });
    addGlobal(script, "setObjectOrder", [](const LuaFunctionArgs& a) {
        const auto [object, screen] = orderOf("setObjectOrder", a);
        if (!object) return Dynamic();
        // The true closes the gap, so the new position counts in the list without the object:
        // moving A to 2 in A, B, C leaves B, C and then gives B, C, A.
        screen->remove(object, true);
        screen->insert(a.whole(1), object);
        return Dynamic();
    });
}

}  // namespace lumenlua
