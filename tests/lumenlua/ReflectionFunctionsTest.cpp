// Reflection from a running song's script: property paths, class statics, group members,
// method calls and instances made by class name, read and written on the real play screen;
// names that do not exist give the function's line or a Lua error, never a crash.
#include "backend/ClientPrefs.h"
#include "flixel/FlxSprite.h"
#include "lumenlua/ScriptedSong.h"
#include "objects/Character.h"
#include "objects/Note.h"
#include "runtime/MapObj.h"
#include "substates/GameOverSubstate.h"

namespace {

// Runs short Lua chunks inside a probe script on a started song, compares the answers as text, and
// then reads the native objects to prove that a write arrived. Each test calls startWithProbe
// first, since the screen and the probe exist only from then on. The rows of a case list run in
// order on the same screen, so later rows can read what earlier ones wrote. Failures take three
// forms that are kept apart: a neutral answer, a line on the screen, or a Lua error.
class ReflectionFunctions : public ScriptedSong {
protected:
    void expectAll(std::initializer_list<LuaCase> cases) {
        for (const LuaCase& c : cases) EXPECT_EQ(runInProbe(c.code), c.answer) << c.code;
    }
    // Gives a number the runtime's own text form, because answers are compared as text;
    // std::to_string would write 40 as 40.000000.
    std::string number(double v) { return runtime::toString(runtime::Dynamic::fromNumber(v)); }
    // Calls through pcall, so a raised error becomes the answer instead of ending the chunk. A
    // call that succeeds gives 'no error' and its own result is dropped.
    std::string callbackError(const std::string& call) { return runInProbe("local ok, e = pcall(function() return " + call + " end) return ok and 'no error' or e"); }
};

TEST_F(ReflectionFunctions, PathsAndStaticsReadAndWriteTheGame) {
    startWithProbe();
    play().boyfriend->x = 321;
    // The answers of the setters do not prove a write. setProperty gives true even for
    // 'nothing.alpha', whose first part names nothing, and setPropertyFromClass gives back the
    // value passed, so 'false' is the answer to a successful write of false. The checks below
    // therefore read the screen and the preferences directly.
    expectAll({
        {"return getProperty('boyfriend.x')", "321"},
        {"return getProperty('boyfriend')", "nil"},  // objects do not cross into Lua
        {"return setProperty('boyfriend.alpha', 0.5)", "true"},
        {"return setProperty('nothing.alpha', 0.5)", "true"},
        {"return setProperty('singAnimations[1]', 'singDOWN-alt')", "true"},
        {"return getProperty('singAnimations[1]')", "singDOWN-alt"},
        {"return getPropertyFromClass('states.PlayState', 'SONG.song') == songName", "true"},
        {"return getPropertyFromClass('backend.ClientPrefs', 'data.ghostTapping')", "true"},
        {"return setPropertyFromClass('backend.ClientPrefs', 'data.ghostTapping', false)", "false"},
        {"return getPropertyFromClass('no.SuchClass', 'x')", "nil"},
        {"return setPropertyFromClass('no.SuchClass', 'x', 1)", "nil"},
        {"return getPropertyFromClass('backend.ClientPrefs', 'noSuchStatic')", "nil"},
    });
    EXPECT_DOUBLE_EQ(play().boyfriend->get_alpha(), 0.5);
    EXPECT_EQ(runtime::toString(play().singAnimations->items[1]), "singDOWN-alt");
    EXPECT_FALSE(backend::ClientPrefs::data->ghostTapping);
    EXPECT_TRUE(shown("getPropertyFromClass: Class no.SuchClass not found"));
    EXPECT_TRUE(shown("setPropertyFromClass: Class no.SuchClass not found"));
    // Writing is stricter than reading: the unknown static read as nil above, but writing it
    // raises an error. The same holds for an unknown field of an object that was found.
    EXPECT_EQ(callbackError("setPropertyFromClass('backend.ClientPrefs', 'noSuchStatic', 1)"), "CALLBACK ERROR! Invalid field:noSuchStatic");
    EXPECT_EQ(callbackError("setProperty('boyfriend.noSuchField', 1)"), "CALLBACK ERROR! Invalid field:noSuchField");
}

TEST_F(ReflectionFunctions, GroupsAndArraysByIndex) {
    startWithProbe();
    // The rows differ in length so that swapped indexes would show: row 1, element 3 is 6, while
    // row 0 has no element 3.
    play().variables->set(runtime::Dynamic("grid"), runtime::Dynamic(runtime::makeArray(
                                                         {runtime::Dynamic(runtime::makeArray({1, 2})), runtime::Dynamic(runtime::makeArray({3, 4, 5, 6}))})));
    // Members are held as FlxBasic, which has no position or alpha, so the strum is cast to
    // FlxSprite before they are read.
    auto* firstStrum = dynamic_cast<flixel::FlxSprite*>(play().strumLineNotes->members[0].get());
    ASSERT_TRUE(firstStrum);
    const auto* firstNote = play().unspawnNotes->items[0].as<objects::Note>();
    ASSERT_TRUE(firstNote);
    // The group setter also answers with the value it was given, even when index 99999 finds no
    // member. The 1 in the last row therefore says nothing about a write, and the 0.25 is checked
    // on the strum itself.
    expectAll({
        {"return getPropertyFromGroup('strumLineNotes', 0, 'x')", number(firstStrum->x)},
        {"return setPropertyFromGroup('strumLineNotes', 0, 'alpha', 0.25)", "0.25"},
        {"return getPropertyFromGroup('unspawnNotes', 0, 'strumTime')", number(firstNote->strumTime)},
        {"return getPropertyFromGroup('unspawnNotes', 99999, 'strumTime')", "nil"},
        {"return getPropertyFromGroup('game.grid', 1, 3)", "6"},   // a small whole number indexes the nested array
        {"return getPropertyFromGroup('game.grid', 1, 300)", "nil"},  // a larger one is a field name
        {"setPropertyFromGroup('game.grid', 0, 1, 'two') return getPropertyFromGroup('game.grid', 0, 1)", "two"},
        {"return setPropertyFromGroup('unspawnNotes', 99999, 'alpha', 1)", "1"},
    });
    EXPECT_DOUBLE_EQ(firstStrum->get_alpha(), 0.25);
    EXPECT_TRUE(shown("getPropertyFromGroup: Object #99999 from group: unspawnNotes doesn't exist!"));
    // A bad index gives a line and nil, but an unknown group raises an error in the script.
    EXPECT_EQ(callbackError("getPropertyFromGroup('noSuchGroup', 0, 'x')"), "CALLBACK ERROR! Null Object Reference");

    // The reference keeps the member usable after the group lets go of it. Passing true takes it
    // out of the list and leaves it alive, so it can be added again.
    const runtime::Ref<flixel::FlxBasic> kept = play().strumLineNotes->members[0];
    const size_t strums = play().strumLineNotes->members.size();
    runInProbe("removeFromGroup('strumLineNotes', 0, true)");
    EXPECT_EQ(play().strumLineNotes->members.size(), strums - 1);
    EXPECT_TRUE(kept->alive && kept->exists);
    play().strumLineNotes->add(kept);  // back where the screen ends it
    // The first strum now sits at the end, so index 0 is another member. It is referenced before
    // the call because, without the third argument, removal also ends its life and alive is read
    // afterwards.
    const runtime::Ref<flixel::FlxBasic> next = play().strumLineNotes->members[0];
    runInProbe("removeFromGroup('strumLineNotes', 0)");
    EXPECT_FALSE(next->alive);
    EXPECT_EQ(callbackError("removeFromGroup('strumLineNotes', 999)"), "CALLBACK ERROR! Null Object Reference");
    runInProbe("removeFromGroup('singAnimations', 0)");  // an array drops its element
    EXPECT_EQ(runtime::toString(runtime::Dynamic(play().singAnimations)), "[singDOWN,singUP,singRIGHT]");
}

TEST_F(ReflectionFunctions, TheMapsFlagReadsAndWritesMapEntriesOnAPath) {
    startWithProbe();
    play().variables->set(runtime::Dynamic("speeds"), runtime::Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String)));
    // With true as the last argument a path part may be a map key. The fourth row repeats the read
    // without it and gets nil, since songspeed is then sought as a field. Row order matters: the
    // default 1 has to be read before the 2 is written.
    expectAll({
        {"return getPropertyFromClass('backend.ClientPrefs', 'data.gameplaySettings.songspeed', true)", "1"},
        {"return setPropertyFromClass('backend.ClientPrefs', 'data.gameplaySettings.songspeed', 2, true)", "2"},
        {"return getPropertyFromClass('backend.ClientPrefs', 'data.gameplaySettings.songspeed', true)", "2"},
        {"return getPropertyFromClass('backend.ClientPrefs', 'data.gameplaySettings.songspeed')", "nil"},  // a map has no such field
        {"return getPropertyFromClass('backend.ClientPrefs', 'data.gameplaySettings.noSuchKey', true)", "nil"},
        {"setProperty('speeds.fast', 3, true) return getProperty('speeds.fast', true)", "3"},
    });
    EXPECT_EQ(runtime::toString(backend::ClientPrefs::data->gameplaySettings->get("songspeed")), "2");
    EXPECT_EQ(runtime::toString(play().variables->get(runtime::Dynamic("speeds")).mapPtr()->get(runtime::Dynamic("fast"))), "3");
    // Without the flag the same write raises an error, where the read only gave nil.
    EXPECT_EQ(callbackError("setPropertyFromClass('backend.ClientPrefs', 'data.gameplaySettings.songspeed', 2)"),
              "CALLBACK ERROR! Invalid field:songspeed");
}

TEST_F(ReflectionFunctions, BlanksBeforeAnIndexAreSkipped) {
    startWithProbe();
    play().variables->set(runtime::Dynamic("arr"), runtime::Dynamic(runtime::makeArray({10, 20, 30})));
    // After the blanks the index is read as a number. A part without digits, such as 'x', counts
    // as 0 and gives 10, while -1 is a real index outside the array and gives nil; it does not
    // count from the end.
    expectAll({
        {"return getProperty('arr[ 2]')", "30"},
        {"return getProperty('arr[\t1]')", "20"},
        {"return getProperty('arr[ -1]')", "nil"},
        {"return getProperty('arr[ x]')", "10"},
        {"setProperty('arr[  0]', 'first') return getProperty('arr[0]')", "first"},
    });
}

TEST_F(ReflectionFunctions, MethodsAndInstancesByName) {
    startWithProbe();
    // Finds a Dynamic's place in the play screen's list, or -1 when it is not there. The list is
    // in drawing order, so a lower index is drawn further back.
    const auto position = [&](const runtime::Dynamic& member) { return play().indexOf(runtime::Ref<flixel::FlxBasic>(member.as<flixel::FlxBasic>())); };
    // instanceArg only builds a text marker from the path and the optional class; it does not look
    // the object up. createInstance drops the dot, so 'my.box' is stored as 'mybox' and the second
    // call under that name is refused.
    expectAll({
        {"return instanceArg('boyfriend')", "##LUMENLUA_STRINGTOOBJ::boyfriend"},
        {"return instanceArg('instance.gfGroup', 'states.PlayState')", "##LUMENLUA_STRINGTOOBJ::instance.gfGroup::states.PlayState"},
        {"return callMethod('noSuchMethod')", "nil"},
        {"return callMethodFromClass('no.SuchClass', 'x')", "nil"},
        {"return callMethodFromClass('backend.Paths', 'formatToSongPath', {'Two Words'})", "two-words"},
        {"return createInstance('my.box', 'flixel.FlxSprite', {40, 30})", "true"},
        {"return getProperty('mybox.x')", "40"},
        {"return createInstance('mybox', 'flixel.FlxSprite')", "false"},
        {"return createInstance('other', 'no.SuchClass')", "false"},
        {"return createInstance('script', 'lumenlua.ZestroLua')", "false"},  // the constructor wants its argument
        {"callMethod('mybox.makeGraphic', {16, 16, -1}) return getProperty('mybox.width')", "16"},
    });
    for (const char* line : {"createInstance: Variable mybox is already being used and cannot be replaced!", "createInstance: Class no.SuchClass not found",
                             "createInstance: Failed to create script, arguments are possibly wrong."})
        EXPECT_TRUE(shown(line)) << line;

    // An instance marker passes the object it names; with a class, the path starts from its statics.
    ASSERT_GE(position(runtime::Dynamic(play().dadGroup)), 0);
    // A method name without a path is called on the play screen itself. The marker is needed
    // because a script has no object to pass, and callMethod swaps it for the group before the
    // call.
    runInProbe("callMethod('remove', {instanceArg('dadGroup'), true})");
    EXPECT_EQ(position(runtime::Dynamic(play().dadGroup)), -1);
    runInProbe("callMethod('remove', {instanceArg('instance.gfGroup', 'states.PlayState'), true})");
    EXPECT_EQ(position(runtime::Dynamic(play().gfGroup)), -1);
    runInProbe("callMethod('boyfriend.setPosition', {12, 34})");
    EXPECT_EQ(play().boyfriend->x, 12);
    EXPECT_EQ(play().boyfriend->y, 34);

    // Behind the characters, then in front of everything.
    const runtime::Dynamic box = play().variables->get(runtime::Dynamic("mybox"));
    runInProbe("addInstance('mybox')");
    EXPECT_GE(position(box), 0);
    // Without the second argument the box goes in before the boyfriend's group and is drawn behind
    // it; with true an instance goes to the very end of the list.
    EXPECT_LT(position(box), position(runtime::Dynamic(play().boyfriendGroup)));
    runInProbe("createInstance('front', 'flixel.FlxSprite') addInstance('front', true)");
    EXPECT_EQ(position(play().variables->get(runtime::Dynamic("front"))), static_cast<int32_t>(play().members.size()) - 1);
    runInProbe("addInstance('ghost')");
    EXPECT_TRUE(shown("addInstance: Can't add what doesn't exist~ (ghost)"));
}

TEST_F(ReflectionFunctions, WhileThePlayerIsDeadOnePartPathsAndInstancesGoToTheGameOverScreen) {
    startWithProbe();
    play().set_health(-1);
    // The death is handled during later updates, not inside set_health, so up to 30 frames are
    // stepped and the loop stops as soon as the game over screen exists.
    for (int i = 0; i < 30 && !substates::GameOverSubstate::instance; ++i) step();
    ASSERT_TRUE(substates::GameOverSubstate::instance);
    auto& over = *substates::GameOverSubstate::instance;
    // The 77 is written through the game over screen's boyfriend, so reading it back shows which
    // screen the path started from.
    over.boyfriend->x = 77;
    expectAll({{"return getProperty('boyfriend.x')", "77"}, {"return createInstance('mark', 'flixel.FlxSprite')", "true"}});
    runInProbe("addInstance('mark')");
    // The instance is stored in the play screen's variables even now; only its place in the
    // display list belongs to the game over screen.
    const runtime::Ref<flixel::FlxBasic> mark(play().variables->get(runtime::Dynamic("mark")).as<flixel::FlxBasic>());
    // The mark must sit directly before the boyfriend, for example at 3 when he is at 4, so it is
    // drawn just behind him.
    EXPECT_EQ(over.indexOf(mark) + 1, over.indexOf(runtime::Ref<flixel::FlxBasic>(over.boyfriend)));
}

}  // namespace
