// The reflection, input-and-files and shader families bind every one of their names in a new
// script, in the library's order, the two shader readers local to the script.
#include <algorithm>

#include "llua/Lua_helper.h"
#include "lumenlua/ScriptFixture.h"
#include "runtime/Values.h"

namespace {

// Names in the order the shared callback map must give them. The test compares the whole sequence,
// so moving an entry here fails it just as moving a binding does.
const std::vector<std::string> kInOrder = {
    // reflection
    "getProperty", "setProperty", "getPropertyFromClass", "setPropertyFromClass", "getPropertyFromGroup", "setPropertyFromGroup",
    "removeFromGroup", "callMethod", "callMethodFromClass", "createInstance", "addInstance", "instanceArg",
    // input, saves, files, texts, random numbers
    "keyboardJustPressed", "keyboardPressed", "keyboardReleased", "anyGamepadJustPressed", "anyGamepadPressed", "anyGamepadReleased",
    "gamepadAnalogX", "gamepadAnalogY", "gamepadJustPressed", "gamepadPressed", "gamepadReleased", "keyJustPressed", "keyPressed",
    "keyReleased", "initSaveData", "flushSaveData", "getDataFromSave", "setDataFromSave", "eraseSaveData", "checkFileExists", "saveFile",
    "deleteFile", "getTextFromFile", "directoryFileList", "stringStartsWith", "stringEndsWith", "stringSplit", "stringTrim",
    "getRandomInt", "getRandomFloat", "getRandomBool",
    // shaders
    "initLuaShader", "setSpriteShader", "removeSpriteShader", "getShaderBool", "getShaderBoolArray", "getShaderInt", "getShaderIntArray",
    "getShaderFloat", "getShaderFloatArray", "setShaderBool", "setShaderBoolArray", "setShaderInt", "setShaderIntArray", "setShaderFloat",
    "setShaderFloatArray", "setShaderSampler2D"};

class FamilyNames : public ScriptFixture {};

TEST_F(FamilyNames, EveryNameIsBoundInItsOrderAndTheShaderReadersAreTheScripts) {
    auto s = script("x = 1");
    std::vector<std::string> registered;
    // Names outside the list are skipped, so other functions may be bound in between. Within the
    // list, a name that is absent, doubled or swapped makes the sequences differ.
    for (const runtime::Dynamic& key : llua::Lua_helper::callbacks->keys()) {
        const std::string name = runtime::toString(key);
        if (std::find(kInOrder.begin(), kInOrder.end(), name) != kInOrder.end()) registered.push_back(name);
    }
    EXPECT_EQ(registered, kInOrder);
    for (const std::string& name : kInOrder) {
        lua_getfield(s->state(), LUA_GLOBALSINDEX, name.c_str());
        EXPECT_EQ(lua_type(s->state(), -1), LUA_TFUNCTION) << name;
        // Takes the looked-up value off again, so the Lua stack is as high after each name as
        // before it.
        lua_pop(s->state(), 1);
        // These two keep their key in the shared map, which is how they got into the list above,
        // but with a null value. The function itself sits in the script's own callbacks. For every
        // other name it is the other way round: a value in the shared map and no entry in the
        // script's.
        const bool local = name == "initLuaShader" || name == "setSpriteShader";
        EXPECT_EQ(llua::Lua_helper::callbacks->get(runtime::Dynamic(name)).isNull(), local) << name;
        EXPECT_EQ(s->callbacks->exists(runtime::Dynamic(name)), local) << name;
    }
}

}  // namespace
