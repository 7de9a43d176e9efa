// A song's scripts hand FlxG.save.data what is not a record, through Lua's reflection and in
// HScript: each is refused with an error that names it, the save keeps its record, and the
// screens go on reading it.
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "lumenlua/ScriptedSong.h"

namespace {

class SaveDataFromScripts : public ScriptedSong {};

TEST_F(SaveDataFromScripts, WhatIsNotARecordIsRefusedWithAnError) {
    startWithProbe();
    const runtime::Dynamic record = flixel::FlxG::save()->data;
    for (const char* value : {"5", "'text'", "{1, 2, 3}", "true", "nil"}) {
        const std::string answer =
            runInProbe(std::string("local ok, e = pcall(function() return setPropertyFromClass('flixel.FlxG', 'save.data', ") + value +
                       ") end) return ok and 'no error' or e");
        EXPECT_EQ(answer.rfind("CALLBACK ERROR! FlxSave.data takes a record of fields, not ", 0), 0u) << value << ": " << answer;
    }
    runInProbe("runHaxeCode('FlxG.save.data = [1, 2, 3];') return 0");
    EXPECT_TRUE(shown("FlxSave.data takes a record of fields, not Array")) << ::testing::PrintToString(debugLines());
    step(3);
    EXPECT_TRUE(flixel::FlxG::save()->data.same(record));
}

}  // namespace
