/*
 * Registers the script functions for input, save slots, files, text and random numbers, with the
 * longer bodies kept as helpers above implement(). Input calls come in threes that share one
 * helper and differ by a Moment value. Save functions work on a map held by the play screen:
 * initSaveData must fill a slot before the others can use it. File functions check relative paths
 * against the mods folder and turn errors into a trace and false. Omitted text arguments mostly
 * become the word "null" and are then handled like any other text.
 */
#include "lumenlua/ExtraFunctions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "backend/Controls.h"
#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/util/FlxSave.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/ZestroLua.h"
#include "openfl/utils/Assets.h"
#include "runtime/Access.h"
#include "runtime/File.h"
#include "runtime/FileSystem.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;
using runtime::Symbol;
using flixel::FlxG;
using flixel::input::gamepad::FlxGamepadInputID;

namespace {

constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);
constexpr char kDefaultSaveFolder[] = "lumenenginemods";
// Thrown by saving and deleting, then caught in the same function, so it appears as the reason in
// the traced line.
constexpr char kLeavesMods[] = "the path leaves the mods folder";

std::string lowered(std::string s) {
    // The parameter is unsigned because tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string uppered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A property of an input list read by name, null when the list has none of that name.
Dynamic listEntry(runtime::Object* list, const std::string& name) {
    Dynamic out;
    // An unknown name is an ordinary outcome here, so a mistyped key yields null and not an
    // exception.
    if (!list || !runtime::tryGetField(Dynamic(list), name, out)) return Dynamic();
    return out;
}

// ---- input ----

enum class Moment { Just, Held, Released };

Dynamic keyboardKey(Moment moment, const LuaFunctionArgs& a) {
    auto* keys = FlxG::keys();
    if (!keys) return Dynamic();
    // "Released" means let go in this frame, matching "just pressed"; it is not the opposite of
    // held.
    runtime::Object* list = moment == Moment::Just ? keys->justPressed.get() : moment == Moment::Held ? keys->pressed.get() : keys->justReleased.get();
    return listEntry(list, a.text(0, "null"));
}

bool anyGamepad(Moment moment, const LuaFunctionArgs& a) {
    const auto* pads = FlxG::gamepads();
    if (!pads) return false;
    // Identifiers are upper case, so "a" and "A" name the same button. The keyboard and single-pad
    // lookups take the name exactly as written.
    const int32_t input = FlxGamepadInputID::fromString(uppered(a.text(0, "null")));
    return moment == Moment::Just ? pads->anyJustPressed(input) : moment == Moment::Held ? pads->anyPressed(input) : pads->anyJustReleased(input);
}

runtime::Ref<flixel::input::gamepad::FlxGamepad> pad(int32_t index) {
    const auto* pads = FlxG::gamepads();
    // Null covers both an absent gamepad manager and an id without a pad, so callers need a single
    // check.
    return pads ? pads->getByID(index) : nullptr;
}

bool gamepadButton(Moment moment, const LuaFunctionArgs& a) {
    const auto gamepad = pad(a.whole(0));
    if (!gamepad) return false;
    runtime::Object* list = moment == Moment::Just ? gamepad->justPressed.get() : moment == Moment::Held ? gamepad->pressed.get() : gamepad->justReleased.get();
    const Dynamic value = listEntry(list, a.text(1, "null"));
    // Anything but a true boolean counts as not pressed, so an unknown button gives false, where
    // an unknown key gives null.
    return value.isBool() && value.boolValue();
}

double gamepadAxis(bool vertical, const LuaFunctionArgs& a) {
    const auto gamepad = pad(a.whole(0));
    if (!gamepad) return 0;
    // The left stick is the default, and an explicit false selects the right one.
    const int32_t stick = a.flag(1, true) ? FlxGamepadInputID::LEFT_ANALOG_STICK : FlxGamepadInputID::RIGHT_ANALOG_STICK;
    return vertical ? gamepad->getYAxis(stick) : gamepad->getXAxis(stick);
}

// "left", "down", "up" and "right" stand for the note lanes' actions.
bool action(Moment moment, const LuaFunctionArgs& a) {
    std::string name = lowered(a.text(0, ""));
    // "Left" becomes "note_left", while a name such as "accept" is only lowered and passed on.
    if (name == "left" || name == "down" || name == "up" || name == "right") name = "note_" + name;
    auto* controls = runtime::getField(binding::playScreen(), Symbol("controls")).as<backend::Controls>();
    // Without the play screen's controls this raises an error, unlike the device functions above,
    // which answer with a neutral value.
    if (!controls) runtime::throwError("Null Object Reference");
    return moment == Moment::Just ? controls->justPressed(name) : moment == Moment::Held ? controls->pressed(name) : controls->justReleased(name);
}

// ---- script saves ----

runtime::MapObj& saves() {
    // The map belongs to the play screen and not to one script, so scripts share slots and can
    // collide on a name.
    runtime::MapObj* map = runtime::getField(binding::playScreen(), Symbol("modchartSaves")).mapPtr();
    if (!map) runtime::throwError("Null Object Reference");
    return *map;
}

// The slot under the name, or null after the function's "not initialized" line.
flixel::util::FlxSave* slot(const char* function, const std::string& name) {
    // An entry of another type is treated like a missing one.
    auto* save = saves().get(Dynamic(name)).as<flixel::util::FlxSave>();
    if (!save) ZestroLua::luaTrace(std::string(function) + ": Save file not initialized: " + name, false, false, kRed);
    return save;
}

void initSaveData(const LuaFunctionArgs& a) {
    const std::string name = a.text(0, "null");
    // Refusing a second start protects values that were set in the open slot but not yet flushed.
    if (saves().exists(Dynamic(name))) {
        ZestroLua::luaTrace("initSaveData: Save file already initialized: " + name);
        return;
    }
    auto save = runtime::make<flixel::util::FlxSave>();
    // The optional second argument names a folder below the save path, so equal slot names can be
    // kept apart on disk.
    save->bind(name, backend::CoolUtil::getSavePath() + "/" + a.text(1, kDefaultSaveFolder));
    // Shown whatever the debug setting: the script's saved progress is not in the game.
    if (save->damaged()) ZestroLua::luaTrace("initSaveData: " + save->damagedNotice("a fresh save was started"), true, false, kRed);
    // Stored even after damage was reported, so the script goes on with the fresh save.
    saves().set(Dynamic(name), Dynamic(save));
}

Dynamic getDataFromSave(const LuaFunctionArgs& a) {
    const auto* save = slot("getDataFromSave", a.text(0, "null"));
    if (!save) return a.value(2);
    const Symbol field(a.text(1, "null"));
    // The script's third argument is the fallback both for a slot that was never started and for a
    // field the slot lacks.
    return runtime::hasField(save->data, field) ? runtime::getField(save->data, field) : a.value(2);
}

// ---- files ----

// A path that is not marked absolute is taken inside the mods folder; it may not climb out.
bool insideMods(const std::string& path) { return backend::SafePath::allowed("mods/" + path); }

bool existsAnywhere(const std::string& path) {
    std::error_code ec;
    // The error code form of exists() does not throw, so a path that cannot be inspected simply
    // counts as absent.
    return !path.empty() && std::filesystem::exists(path, ec);
}

// The file behind the asset path the text lookups use for a name (no library, no mods).
std::string assetFile(const std::string& name) { return backend::Paths::libraryFile(backend::Paths::getPath(name, "TEXT", std::nullopt, false)); }

bool checkFileExists(const LuaFunctionArgs& a) {
    const std::string name = a.text(0, "null");
    // With the absolute flag the name is taken as given, and neither the mods rule nor the asset
    // lookup applies.
    if (a.flag(1)) return existsAnywhere(name);
    if (!insideMods(name)) return false;
    // The mods folders are asked first, then the game's assets, where "data/a.txt" is looked up as
    // "assets/data/a.txt".
    return backend::SafePath::exists(backend::Paths::modFolders(name)) || backend::SafePath::exists(assetFile("assets/" + name));
}

bool saveFile(const LuaFunctionArgs& a) {
    const std::string path = a.text(0, "");
    const bool absolute = a.flag(2);
    try {
        // Thrown inside the try on purpose: a refused path then ends like a failed write, with a
        // trace and false. The relative path "notes/a.txt" is written to "mods/notes/a.txt".
        if (!absolute && !insideMods(path)) runtime::throwError(kLeavesMods);
        runtime::File::saveContent(absolute ? path : "mods/" + path, a.text(1, ""));
        return true;
    } catch (const std::exception& e) {
        ZestroLua::luaTrace("saveFile: Error trying to save " + path + ": " + e.what(), false, false, kRed);
        return false;
    }
}

bool deleteFile(const LuaFunctionArgs& a) {
    const std::string path = a.text(0, "null");
    try {
        // Checked before the flag is read, so the rule also holds when the mods folders are
        // skipped.
        if (!insideMods(path)) runtime::throwError(kLeavesMods);
        if (!a.flag(1)) {
            const std::string modPath = backend::Paths::modFolders(path);
            if (backend::SafePath::exists(modPath)) {
                runtime::FileSystem::deleteFile(modPath);
                // One call removes one file at most: once a mod's copy is deleted, an asset of the
                // same name remains.
                return true;
            }
        }
        const std::string asset = backend::Paths::getPath(path, "TEXT", std::nullopt, false);
        if (openfl::utils::Assets::exists(asset, std::nullopt))
            if (const std::optional<std::string> file = openfl::utils::Assets::getPath(asset)) {
                runtime::FileSystem::deleteFile(*file);
                return true;
            }
        // Finding nothing to delete is no error and leaves no trace.
        return false;
    } catch (const std::exception& e) {
        ZestroLua::luaTrace("deleteFile: Error trying to delete " + path + ": " + e.what(), false, false, kRed);
        return false;
    }
}

// Folders are named from the game folder ("mods", "mods/images/"), inside its trees.
Dynamic directoryFileList(const LuaFunctionArgs& a) {
    std::string folder = a.text(0, "null");
    // "mods" and "mods/" list the same folder. An empty name stays empty, since adding the slash
    // would turn it into the root folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    auto names = runtime::makeArray();
    for (const std::string& name : backend::SafePath::list(folder))
        if (!names->contains(Dynamic(name))) names->push(Dynamic(name));
    return Dynamic(names);
}

// ---- text and random numbers ----

Dynamic stringSplit(const LuaFunctionArgs& a) {
    const Dynamic args[] = {Dynamic(a.text(1, "null"))};
    // Goes through the runtime's own split method, so scripts get its result for edge cases such
    // as an empty separator. "a,b" split at "," gives "a" and "b".
    return runtime::callField(Dynamic(a.text(0, "null")), Symbol("split"), args);
}

// "1, 2,x": each piece trimmed and read by `read` (which gives what a piece without a number counts as).
template <class T>
std::vector<T> excluded(const std::string& text, T (*read)(const std::string&)) {
    std::vector<T> out;
    // Without this an empty text would split into one empty piece, which readWhole turns into 0,
    // so 0 would be excluded unasked.
    if (text.empty()) return out;
    for (const std::string& piece : runtime::StringTools::splitOn(text, ',')) out.push_back(read(runtime::StringTools::trim(piece)));
    return out;
}

// A piece without a number counts as 0, so "1, 2,x" excludes 1, 2 and 0.
int32_t readWhole(const std::string& piece) { return runtime::parseInt(piece).value_or(0); }
double readNumber(const std::string& piece) { return runtime::parseFloat(piece); }

}  // namespace

void ExtraFunctions::implement(ZestroLua& s) {
    // Holding the script by reference is enough because this helper is used only while implement()
    // runs; the registered bodies capture nothing.
    const auto add = [&s](const char* name, binding::Body body) { binding::addGlobal(s, name, std::move(body)); };

    // The keyboard results are passed on unwrapped because they can be null; the gamepad and
    // action ones are plain values.
    add("keyboardJustPressed", [](const LuaFunctionArgs& a) { return keyboardKey(Moment::Just, a); });
    add("keyboardPressed", [](const LuaFunctionArgs& a) { return keyboardKey(Moment::Held, a); });
    add("keyboardReleased", [](const LuaFunctionArgs& a) { return keyboardKey(Moment::Released, a); });
    add("anyGamepadJustPressed", [](const LuaFunctionArgs& a) { return Dynamic(anyGamepad(Moment::Just, a)); });
    add("anyGamepadPressed", [](const LuaFunctionArgs& a) { return Dynamic(anyGamepad(Moment::Held, a)); });
    add("anyGamepadReleased", [](const LuaFunctionArgs& a) { return Dynamic(anyGamepad(Moment::Released, a)); });
    add("gamepadAnalogX", [](const LuaFunctionArgs& a) { return Dynamic(gamepadAxis(false, a)); });
    add("gamepadAnalogY", [](const LuaFunctionArgs& a) { return Dynamic(gamepadAxis(true, a)); });
    add("gamepadJustPressed", [](const LuaFunctionArgs& a) { return Dynamic(gamepadButton(Moment::Just, a)); });
    add("gamepadPressed", [](const LuaFunctionArgs& a) { return Dynamic(gamepadButton(Moment::Held, a)); });
    add("gamepadReleased", [](const LuaFunctionArgs& a) { return Dynamic(gamepadButton(Moment::Released, a)); });
    add("keyJustPressed", [](const LuaFunctionArgs& a) { return Dynamic(action(Moment::Just, a)); });
    add("keyPressed", [](const LuaFunctionArgs& a) { return Dynamic(action(Moment::Held, a)); });
    add("keyReleased", [](const LuaFunctionArgs& a) { return Dynamic(action(Moment::Released, a)); });

    add("initSaveData", [](const LuaFunctionArgs& a) {
        initSaveData(a);
        return Dynamic();
    });
    add("flushSaveData", [](const LuaFunctionArgs& a) {
        // Values set by setDataFromSave change the slot's data in memory; this is the call by
        // which a script asks for them to be written out.
        if (auto* save = slot("flushSaveData", a.text(0, "null"))) save->flush(0);
        return Dynamic();
    });
    add("getDataFromSave", [](const LuaFunctionArgs& a) { return getDataFromSave(a); });
    add("setDataFromSave", [](const LuaFunctionArgs& a) {
        // The slot must exist, but the field need not: setting an unknown name adds it.
        if (auto* save = slot("setDataFromSave", a.text(0, "null"))) runtime::setField(save->data, a.text(1, "null"), a.value(2));
        return Dynamic();
    });
    add("eraseSaveData", [](const LuaFunctionArgs& a) {
        if (auto* save = slot("eraseSaveData", a.text(0, "null"))) save->erase();
        return Dynamic();
    });

    add("checkFileExists", [](const LuaFunctionArgs& a) { return Dynamic(checkFileExists(a)); });
    add("saveFile", [](const LuaFunctionArgs& a) { return Dynamic(saveFile(a)); });
    add("deleteFile", [](const LuaFunctionArgs& a) { return Dynamic(deleteFile(a)); });
    add("getTextFromFile", [](const LuaFunctionArgs& a) {
        const std::optional<std::string> text = backend::Paths::getTextFromFile(a.text(0, "null"), a.flag(1));
        // An unreadable or absent file comes back as null, which a script can tell from an empty
        // one.
        return text ? Dynamic(*text) : Dynamic();
    });
    add("directoryFileList", [](const LuaFunctionArgs& a) { return directoryFileList(a); });

    add("stringStartsWith", [](const LuaFunctionArgs& a) { return Dynamic(runtime::StringTools::startsWith(a.text(0, "null"), a.text(1, "null"))); });
    add("stringEndsWith", [](const LuaFunctionArgs& a) { return Dynamic(runtime::StringTools::endsWith(a.text(0, "null"), a.text(1, "null"))); });
    add("stringSplit", [](const LuaFunctionArgs& a) { return stringSplit(a); });
    add("stringTrim", [](const LuaFunctionArgs& a) { return Dynamic(runtime::StringTools::trim(a.text(0, "null"))); });

    add("getRandomInt", [](const LuaFunctionArgs& a) {
        // Left without an upper bound, the range runs to the largest 32-bit whole number.
        return Dynamic(FlxG::random()->intRange(a.whole(0), a.whole(1, 2147483647), excluded<int32_t>(a.text(2, ""), readWhole)));
    });
    add("getRandomFloat", [](const LuaFunctionArgs& a) {
        // The default upper bound is 1, so a script that passes 0 alone gets a fraction.
        return Dynamic(FlxG::random()->floatRange(a.number(0), a.number(1, 1), excluded<double>(a.text(2, ""), readNumber)));
    });
    // The argument is a chance in percent, 50 by default. A draw of 29.9 passes a chance of 30 and
    // a draw of 30 does not, so a chance of 0 cannot succeed.
    add("getRandomBool", [](const LuaFunctionArgs& a) { return Dynamic(FlxG::random()->floatRange(0, 100, {}) < a.number(0, 50)); });
}

}  // namespace lumenlua

// Registers implement as the single entry point; the script functions themselves are added per
// script when it runs.
LUMEN_CLASS(lumenlua::ExtraFunctions, "lumenlua.ExtraFunctions", void) {
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::ExtraFunctions::implement>>("implement");
}
