// HScript scripts in the real play screen on the game's own song: beside Lua scripts on the
// same hooks, called from Lua and calling back, sharing globals, and using the game's classes
// by name.
#include "flixel/FlxG.h"
#include "lumenlua/HScript.h"
#include "lumenlua/ScriptedSong.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "tea/ScriptHost.h"

using runtime::Dynamic;

namespace {

// Both languages append to one text, "log", in the play screen's variables, so a single comparison
// shows which script ran and in what order, across Lua and HScript. Each entry ends with a comma.
class HScriptSong : public ScriptedSong {
protected:
    // Runs before the scripts load, so note is there for them from their first hook, onCreatePost
    // included.
    void beforeScripts() override {
        // Lua's half of the shared log (HScript writes it with setVar and getVar).
        lumenlua::ZestroLua::customFunctions->set(Dynamic("note"), Dynamic(runtime::makeFunction([](runtime::Args a) {
            note(runtime::toString(a[0]));
            return Dynamic();
        })));
    }
    // Static because the function given to Lua captures nothing; it finds the current play screen
    // itself. A first entry starts from an empty text, so "lua" gives "lua," and a second call
    // gives "lua,lua,".
    static void note(const std::string& entry) {
        runtime::MapObj& vars = *states::PlayState::instance->variables;
        const Dynamic old = vars.get(Dynamic("log"));
        vars.set(Dynamic("log"), Dynamic((old.isNull() ? std::string() : runtime::toString(old)) + entry + ","));
    }
    std::string log() {
        const Dynamic v = play().variables->get(Dynamic("log"));
        return v.isNull() ? "" : runtime::toString(v);
    }
    // Removes the variable instead of emptying it; log() and the scripts' own code both read null
    // as an empty log.
    void clearLog() { play().variables->remove(Dynamic("log")); }
    Dynamic hook(const std::string& name) { return play().callOnScripts(name, Dynamic(runtime::makeArray())); }
    // Gives only the start of a function: the caller adds the return and the closing brace. The
    // body goes into the log as it stands, so it must bring its own comma, and it may not hold a
    // single quote, which would end the script's string.
    static std::string hx(const std::string& name, const std::string& body) {
        return "function " + name + "() { var l = getVar('log'); setVar('log', (l == null ? '' : l) + '" + body + "'); ";
    }
};

}  // namespace

TEST_F(HScriptSong, LuaThenHScriptOnTheSameHooksAndTheStopMarkersEndTheWalk) {
    // The hooks give different answers on purpose. In onGameOver b.hx stops and c.hx continues, in
    // onVeto Lua itself answers Stop, and in onStopAll b.hx ends the HScript walk before c.hx can
    // answer 2.
    start({
        {"mods/scripts/a.lua", R"(
            function onGameOver() note('lua') return Function_Continue end
            function onVeto() note('lua') return Function_Stop end
            function onStopAll() note('lua') return Function_Continue end
        )"},
        {"mods/scripts/b.hx", hx("onGameOver", "hx-b,") + "return Function_Stop; }\n" + hx("onVeto", "hx-b,") + "return 1; }\n" +
                                  hx("onStopAll", "hx-b,") + "return Function_StopHScript; }"},
        {"mods/scripts/c.hx", hx("onGameOver", "hx-c,") + "return Function_Continue; }\n" + hx("onStopAll", "hx-c,") + "return 2; }"},
    });
    ASSERT_EQ(play().hscriptArray->items.size(), 2u);
    clearLog();
    // Health below zero leads to onGameOver in the steps that follow, not within this call.
    play().set_health(-1);
    step(3);
    EXPECT_FALSE(play().isDead);  // the HScript's Function_Stop vetoed the death
    // Compares only the beginning, since a vetoed death can be asked about again on the next step.
    // c.hx is in the log although b.hx answered Function_Stop: that marker decides the result but
    // does not end the walk.
    EXPECT_EQ(log().rfind("lua,hx-b,hx-c,", 0), 0u) << log();

    clearLog();
    EXPECT_EQ(runtime::toString(hook("onVeto")), lumenlua::LuaUtils::Function_Stop);
    EXPECT_EQ(log(), "lua,");  // a Lua answer other than Function_Continue leaves HScript out

    clearLog();
    // The marker itself is the result, and c.hx is absent from the log, so its 2 was never asked
    // for.
    EXPECT_EQ(runtime::toString(hook("onStopAll")), lumenlua::LuaUtils::Function_StopHScript);
    EXPECT_EQ(log(), "lua,hx-b,");
}

TEST_F(HScriptSong, LuaRunsHScriptCodeAndHScriptCallsBackIntoLua) {
    // The calls share one interpreter, so twice and speed outlive the call that made them:
    // twice(4) gives 8 and twice(21) gives 42. Passing speed = 5 later does not replace the
    // existing 2, or the last line would say 105. A sprite can't become a Lua value and arrives as
    // nil; the extra parentheses make sure tostring gets exactly one argument. The text's last
    // expression, 1 + 2, is its result.
    start({{"mods/scripts/bridge.lua", R"(
        luaDebugMode = true
        function onCreatePost()
          note('top=' .. tostring(runHaxeCode('function twice(a) { return a * speed; } 1 + 2;', {speed = 2})))
          note('call=' .. tostring(runHaxeCode('var unused = 0;', nil, 'twice', {4})))
          note('fn=' .. tostring(runHaxeFunction('twice', {21})))
          note('sprite=' .. tostring((runHaxeCode('function mk() { return new FlxSprite(); }', nil, 'mk'))))
          runHaxeCode("createCallback('fromHaxe', function(x) { return x + 1; });")
          note('back=' .. tostring(fromHaxe(41)))
          runHaxeCode('var later = 1;', {speed = 5})
          note('again=' .. tostring(runHaxeFunction('twice', {21})))
        end
    )"}});
    EXPECT_EQ(log(), "top=3,call=8,fn=42,sprite=nil,back=42,again=42,") << ::testing::PrintToString(debugLines());
    auto* lua = play().luaArray->items[0].as<lumenlua::ZestroLua>();
    ASSERT_TRUE(lua);
    // A counted reference, so the HScript side can still be examined after the Lua script has let
    // go of it.
    const runtime::Ref<lumenlua::HScript> side(lua->hscript.as<lumenlua::HScript>());
    ASSERT_TRUE(side);
    EXPECT_EQ(side->origin, "mods/scripts/bridge.lua");
    EXPECT_EQ(side->parentLua.get(), lua);
    // The Lua script's end ends its HScript side, which leaves the registry.
    lua->stop();
    EXPECT_TRUE(side->_destroyed);
    // Compares addresses, so it proves that this very object is gone, whatever key it was
    // registered under.
    for (const Dynamic& d : tea::ScriptHost::global->values()) EXPECT_NE(d.objectPtr(), side.get());
}

TEST_F(HScriptSong, EveryHScriptTextThatFailsNamesTheLuaScriptAndTheError) {
    // The first text builds the interpreter, the later ones run in it: each failure is a line.
    start({{"mods/scripts/texts.lua", R"(
        function onCreatePost()
          runHaxeCode('var a = ;')
          runHaxeCode('var fine = 1;')
          runHaxeCode('nothingHere.call();')
        end
    )"}});
    // Keeps just the lines with the Lua script's path in front, in the order they were shown, so
    // other debug output doesn't disturb the count.
    std::vector<std::string> failures;
    for (const std::string& line : debugLines())
        if (line.rfind("ERROR ON LOADING (mods/scripts/texts.lua): ", 0) == 0) failures.push_back(line);
    // Two failures from three texts: the correct one in the middle adds no line. The test stops
    // here if the count differs, as both entries are read below.
    ASSERT_EQ(failures.size(), 2u) << ::testing::PrintToString(debugLines());
    EXPECT_NE(failures[0].find("Unexpected"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("nothingHere"), std::string::npos) << failures[1];
}

TEST_F(HScriptSong, AGlobalOneScriptPublishesReachesLiveAndLaterScripts) {
    // sharedSpeed is looked up when onSongRead runs, so read.hx may load before the value is
    // published by onCreatePost. The file in mods/later is not loaded with the song, which makes
    // it the script that comes afterwards.
    start({
        {"mods/scripts/publish.hx", R"(
            var Globals = Type.resolveClass('tea.backend._ScriptHostGlobalMap.ScriptHostTypedGlobalMap_Impl_');
            function onCreatePost() { Globals.set(ScriptHost.globalVariables, 'sharedSpeed', 7); }
        )"},
        {"mods/scripts/read.hx", "function onSongRead() { return sharedSpeed * 2; }"},
        {"mods/later/late.hx", "function onSongRead() { return sharedSpeed + 1; }"},
        {"mods/scripts/lib.lua", "function onCreatePost() addHaxeLibrary('FlxText', 'flixel.text') end"},
    });
    // publish.hx is the first HScript and read.hx the second; the Lua script is kept in an array
    // of its own.
    auto* reader = play().hscriptArray->items[1].as<tea::ScriptHost>();
    ASSERT_TRUE(reader);
    // A call gives back an object, and the hook's own answer is in its returnValue field: here 7 *
    // 2.
    EXPECT_EQ(runtime::toInt(runtime::getField(reader->call("onSongRead", runtime::makeArray()), "returnValue")), 14);
    // Adds the script to the end of the array, where the next line picks it up. It gets the 7
    // published earlier and answers 8.
    play().initHScript("mods/later/late.hx");
    auto* late = play().hscriptArray->items.back().as<tea::ScriptHost>();
    EXPECT_EQ(runtime::toInt(runtime::getField(late->call("onSongRead", runtime::makeArray()), "returnValue")), 8);
    // The Lua script's library import reached the HScript scripts too, the later one included.
    EXPECT_TRUE(reader->get("FlxText").isClass());
    EXPECT_TRUE(late->get("FlxText").isClass());
}

// The song opens on a black game camera, so the sprite goes on the play screen's top camera.
TEST_F(HScriptSong, GameClassesByNameAddASpriteToTheStageAndTweenACharacter) {
    // The box covers 520 to 760 across and 240 to 480 down, so the screen's centre at 640, 360
    // lies inside it. A scroll factor of zero keeps it there wherever the camera moves.
    start({{"mods/scripts/stage.hx", R"(
        function onCreatePost() {
            var box = new FlxSprite(520, 240);
            box.makeGraphic(240, 240, FlxColor.LIME);
            box.scrollFactor.set(0, 0);
            box.cameras = [camOther];
            add(box);
            FlxTween.tween(boyfriend, {alpha: 0.25}, 0.1);
        }
    )"}});
    // Enough frames for the 0.1 second tween to finish, so the alpha below is its end value and
    // not one on the way.
    step(20);
    // A failing hook shows up as a debug line. Checking this first gives the cause before the
    // pixel or the alpha turns out wrong.
    for (const std::string& line : debugLines()) EXPECT_EQ(line.find("ERROR ("), std::string::npos) << line;
    ASSERT_EQ(play().hscriptArray->items.size(), 1u);
    const uint32_t centre = driver->pixel(640, 360);
    // The mask drops the alpha byte, which leaves pure green, 0x00FF00, as the expected colour.
    EXPECT_EQ(centre & 0x00FFFFFF, 0x0000FF00u) << std::hex << centre;
    EXPECT_NEAR(play().boyfriend->get_alpha(), 0.25, 1e-9);
}

TEST_F(HScriptSong, FailingAndEndlessHooksShowAnErrorLineAndTheSongGoesOn) {
    // deeper calls itself without end, so the interpreter has to cut it off, and it must do so on
    // every frame, because onUpdate starts it each time.
    start({{"mods/scripts/broken.hx", R"(
        function deeper(n) { return deeper(n + 1); }
        function onUpdate(elapsed) { deeper(0); }
        function onBeatHit() { throw 'broken beat'; }
    )"}});
    const double position = backend::Conductor::songPosition;
    step(40);
    // The song's clock must have moved by more than 300 milliseconds, which shows that the failing
    // hook did not hold up the frames.
    EXPECT_GT(backend::Conductor::songPosition, position + 300);
    bool depth = false;
    // The line names the hook that failed; one such line among the others is enough.
    for (const std::string& line : debugLines()) depth = depth || line.rfind("ERROR (onUpdate) - ", 0) == 0;
    EXPECT_TRUE(depth) << ::testing::PrintToString(debugLines());
}

TEST_F(HScriptSong, AMapIteratesItsPairsAndAnUnknownClassNameIsAnUnknownVariable) {
    // After 'slow' is removed the map holds fast and mid. The first loop writes "fast=3;mid=2;"
    // and the second adds the bare values 3 and 2, which makes the "32" at the end. onMissing
    // turns the caught error into text, so the test can read it as an ordinary answer.
    start({{"mods/scripts/maps.hx", R"(
        function onPairs() {
            var speeds = ['slow' => 1, 'fast' => 3];
            speeds.remove('slow');
            speeds.set('mid', 2);
            var out = '';
            for (pair in speeds.keyValueIterator()) out += pair.key + '=' + pair.value + ';';
            for (v in speeds.iterator()) out += v;
            return out;
        }
        function onMissing() {
            try { new Missing(); } catch (e:Dynamic) { return '' + e; }
            return 'no error';
        }
        function onFullPath() { return Type.getClassName(Type.getClass(new flixel.FlxSprite())); }
    )"}});
    auto* script = play().hscriptArray->items[0].as<tea::ScriptHost>();
    ASSERT_TRUE(script);
    // Calls a hook without arguments and reads its answer as text.
    const auto answer = [&](const char* hook) { return runtime::toString(runtime::getField(script->call(hook, runtime::makeArray()), "returnValue")); };
    EXPECT_EQ(answer("onPairs"), "fast=3;mid=2;32");
    const std::string missing = answer("onMissing");
    // Only the end is compared, because the error's text may carry a position in front of the
    // message.
    EXPECT_TRUE(missing.ends_with("Unknown variable: Missing")) << missing;
    EXPECT_EQ(answer("onFullPath"), "flixel.FlxSprite");
}

// Every name below is one that scripts know from the game's classes and that is now found
// by name: a running script looks each one up among its class's fields and statics.
TEST_F(HScriptSong, NamesScriptsKnowAreFoundOnTheirClasses) {
    // Each class path is paired with the names to be found on it. An empty list still has a
    // purpose: the class itself must resolve by its path.
    const std::vector<std::pair<std::string, std::vector<std::string>>> reachable = {
        {"haxe.ds.StringMap", {"iterator", "keyValueIterator"}},
        {"haxe.ds.IntMap", {"iterator", "keyValueIterator"}},
        {"haxe.ds.ObjectMap", {"iterator", "keyValueIterator"}},
        {"haxe.ds.EnumValueMap", {"iterator", "keyValueIterator"}},
        {"backend.MusicBeatState", {"getBeatsOnSection", "updateBeat", "updateCurStep", "updateSection", "rollbackSection", "get_controls"}},
        {"backend.MusicBeatSubstate", {"getBeatsOnSection", "updateBeat", "updateCurStep", "updateSection", "rollbackSection", "get_controls"}},
        {"llua.Lua_helper", {"trace", "add_callback", "remove_callback", "register_hxtrace", "print_function"}},
        {"llua.Macro", {}},
        {"llua.LuaState", {}},
        {"animatlas.AtlasSprite", {"applyFilter", "renderFilter", "_sprite"}},
        {"animatlas.display.AtlasSpriteFilterRenderer", {"graphicstoBitmapData"}},
        {"animatlas.filters.BevelFilter",
         {"__initShader", "__applyFilter", "__needSecondBitmapData", "__topExtension", "__bottomExtension", "__leftExtension", "__rightExtension"}},
        {"hscriptBase.Interp",
         {"expr", "exprReturn", "execute", "whileLoop", "doWhileLoop", "forLoop", "increment", "assign", "checkIs", "coalesce", "coalesce2",
          "assignOp", "evalAssignOp"}},
        {"hscriptBase.Parser",
         {"opPriority", "opRightAssoc", "input", "char", "ops", "idents", "tokens", "preprocStack", "notAllowedFieldNames", "mk", "error",
          "maybe", "token", "expr", "pmin", "pmax", "push", "_token", "ensure", "isBlock", "getIdent", "mapCompr", "readChar", "parseExpr",
          "parsePath", "parseType", "initParser", "unexpected", "readString", "preprocess", "invalidChar", "ensureToken", "parseObject",
          "parseLambda", "parseFullExpr", "parseMetaArgs", "parseTypeNext", "parseExprList", "parseStructure", "evalPreproCond",
          "parsePreproCond", "parseFunctionArgs", "parseFunctionDecl", "constString", "tokenString", "makeBinop", "makeUnop",
          "parseExprNext", "skipTokens", "tokenComment"}},
        {"hscriptBase.Printer", {"buf", "add", "tabs", "type", "expr", "addType", "exprToString", "typeToString", "toString", "errorToString"}},
        {"hscriptBase.Tools", {"keys", "names", "ctToType", "getType", "expr", "compatibleWithEachOther", "compatibleWithEachOtherObjects"}},
        {"Sys", {"exit", "sleep"}},
        {"tea.ScriptHost", {"get_BlankReg"}},
        {"macro.Macro", {"get_definePath", "get_settingsPath"}},
        {"tea.backend.crypto.BaseCode", {"tbl"}},
        {"states.editors.WeekEditorState", {"onLoadComplete", "onLoadCancel", "onLoadError", "onSaveComplete", "onSaveCancel", "onSaveError"}},
        {"states.editors.MenuCharacterEditorState", {"onLoadComplete", "onLoadCancel", "onLoadError", "onSaveComplete", "onSaveCancel", "onSaveError"}},
        {"states.editors.DialogueEditorState", {"onLoadComplete", "onLoadCancel", "onLoadError", "onSaveComplete", "onSaveCancel", "onSaveError"}},
        {"states.editors.DialogueCharacterEditorState",
         {"onLoadComplete", "onLoadCancel", "onLoadError", "onSaveComplete", "onSaveCancel", "onSaveError"}},
        {"backend.DiscordClient", {"addLuaCallbacks", "onReady", "onDisconnected", "onError"}},
        {"Main", {"main", "init", "onEnterFrame", "onCrash"}},
        {"ApplicationMain", {"main", "create"}},
        {"videoplayer.vlc.VLCBitmap",
         {"flags", "pixels", "buffer", "instance", "audioOutput", "mediaPlayer", "mediaItem", "eventManager", "get_time", "set_time", "get_position",
          "set_position", "get_length", "get_duration", "get_mrl", "get_volume", "set_volume", "get_delay", "set_delay", "get_rate",
          "set_rate", "get_fps", "get_isPlaying", "get_isSeekable", "get_canPause"}},
    };
    // Answers with the names it could not find, joined by commas, so an empty text means success
    // and a failure says which names are at fault. Instance fields and statics are put together
    // first, so the table need not say which kind a name is. An unknown class gives its own
    // message.
    start({{"mods/scripts/names.hx", R"(
        function onUnfound(path, names) {
            var c = Type.resolveClass(path);
            if (c == null) return 'no class ' + path;
            var known = Type.getInstanceFields(c).concat(Type.getClassFields(c));
            return names.filter(function(n) return !known.contains(n)).join(',');
        }
    )"}});
    auto* script = play().hscriptArray->items[0].as<tea::ScriptHost>();
    ASSERT_TRUE(script);
    size_t names = 0;
    for (const auto& [path, members] : reachable) {
        // The hook takes two arguments, the path and the names. The names are turned into a script
        // array because the script calls filter on them.
        const Dynamic args = Dynamic(runtime::makeArray({Dynamic(path), runtime::toDynamic(members)}));
        EXPECT_EQ(runtime::toString(runtime::getField(script->call("onUnfound", args.arrayPtr()), "returnValue")), "") << path;
        names += members.size();
    }
    // Puts the number of names checked into the test report; it does not affect the result.
    RecordProperty("names", static_cast<int>(names));
}

TEST_F(HScriptSong, AScriptRegistersALuaFunctionThroughTheStateHandleAndReadsTheBlankExpression) {
    // ask is no hook of the game but is called by hand below, after onCreatePost has bound fromHx
    // in the Lua state. The trace function is replaced after register_hxtrace and still receives
    // the line, so print looks it up at the time of the call. The leading '' makes the two match
    // results join as text.
    start({{"mods/scripts/caller.lua", "function ask() note(tostring(fromHx(20))) print(1, 'two') end"},
           {"mods/scripts/register.hx", R"(
            var helper = Type.resolveClass('llua.Lua_helper');
            function onCreatePost() {
                helper.add_callback(game.luaArray[0].lua, 'fromHx', function(x) { return x + 1; });
                helper.register_hxtrace(game.luaArray[0].lua);
                helper.trace = function(line) setVar('printed', line);
                setVar('blank', '' + ScriptHost.get_BlankReg().match('\t') + ScriptHost.get_BlankReg().match('x'));
            }
        )"}});
    auto* lua = play().luaArray->items[0].as<lumenlua::ZestroLua>();
    ASSERT_TRUE(lua);
    lua->call("ask", runtime::makeArray());
    // fromHx(20) runs the HScript function and brings 21 back to Lua.
    EXPECT_EQ(log(), "21,") << ::testing::PrintToString(debugLines());
    // Lua's print hands over its arguments as one line with a tab between them.
    EXPECT_EQ(runtime::toString(play().variables->get(Dynamic("printed"))), "1\ttwo");
    // The blank expression matches a tab and does not match a letter, hence true followed by
    // false.
    EXPECT_EQ(runtime::toString(play().variables->get(Dynamic("blank"))), "truefalse");
}
