// FlxG.save.data handed every kind of value a script can hand it, in a game started from its
// entry: each one that is not a record is refused with a script error that names it, no
// screen fails on the frames after, and the next start reads every setting back.
#include <gtest/gtest.h>

#include <string>

#include "backend/ClientPrefs.h"
#include "backend/MusicBeatState.h"
#include "flixel/FlxBasic.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "options/OptionsState.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"
#include "support/PlayerSession.h"

namespace {

using runtime::Dynamic;

std::string handEveryKind(PlayerSession& game) {
    if (std::string fault = game.toMainMenu(); !fault.empty()) return fault;
    backend::ClientPrefs::data->noteOffset = 37;
    backend::ClientPrefs::saveSettings();
    auto list = runtime::makeArray();
    for (int i = 1; i <= 3; ++i) list->items.push_back(Dynamic(i));
    const Dynamic kinds[] = {Dynamic(5), Dynamic("text"), Dynamic(list), Dynamic(true), Dynamic(2.5), Dynamic(),
                             Dynamic(runtime::makeMap(runtime::MapObj::Flavor::Int)), Dynamic(runtime::make<flixel::FlxBasic>())};
    const Dynamic slot(flixel::FlxG::save());
    for (const Dynamic& kind : kinds) {
        std::string error;
        try {
            runtime::setField(slot, "data", kind);  // as a script's assignment reaches it
        } catch (const runtime::ScriptException& e) {
            error = e.what();
        }
        if (error.find("FlxSave.data takes a record of fields, not ") == std::string::npos)
            return "handing it " + runtime::typeName(kind) + " gave no error: " + error;
        game.wait(0.2);  // the frames after, where the screens write the window's state
        if (!flixel::FlxG::save()->flush(0)) return "the save did not flush after " + runtime::typeName(kind);
    }
    // Opening the options saves the settings.
    backend::MusicBeatState::switchState(runtime::make<options::OptionsState>());
    if (!game.waitFor("options.OptionsState", 3)) return "the options did not open";
    game.wait(0.5);
    return "";
}

std::string readsTheSettingsBack(PlayerSession& game) {
    game.step();
    if (flixel::FlxG::save()->damaged()) return "the save was called damaged";
    if (backend::ClientPrefs::data->noteOffset != 37) return "the note offset read back is " + std::to_string(backend::ClientPrefs::data->noteOffset);
    return "";
}

class SaveDataKinds : public PlayerSession {};

TEST_F(SaveDataKinds, EveryKindIsRefusedAndTheSettingsSurviveARestart) {
    EXPECT_EQ(inChild(handEveryKind), "");
    EXPECT_EQ(inChild(readsTheSettingsBack), "");
}

}  // namespace
