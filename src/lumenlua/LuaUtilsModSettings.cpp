// The mod settings lookup: the player's saved value of a mod's setting, else the default the
// mod's settings file declares, remembered in the save data (in memory; never flushed here).
#include <filesystem>
#include <optional>

#include "backend/ByClassName.h"
#include "backend/Mods.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "lenientjson/LenientJson.h"
#include "lime/system/System.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/MapObj.h"
#include "runtime/RegularFile.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;
using runtime::Symbol;

namespace {

constexpr int32_t kErrorRed = static_cast<int32_t>(0xFFFF0000);

// The play screen is looked up afresh for each message, and without one this throws. A lookup that
// fails while no play screen exists therefore ends in an exception instead of a null result.
void showError(const std::string& text) {
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    const Dynamic args[] = {Dynamic(text), Dynamic(kErrorRed)};
    runtime::callField(game, Symbol("addTextToDebug"), args);
}

Dynamic fieldOf(const Dynamic& o, const char* name) {
    Dynamic out;
    if (!o.isNull()) runtime::tryGetField(o, name, out);
    return out;
}

std::string textOr(const Dynamic& v, const char* fallback) { return v.isNull() ? fallback : runtime::toString(v); }

// The save data's map of mod settings maps, made when missing.
runtime::MapObj& allModSettings() {
    flixel::util::FlxSave* save = flixel::FlxG::save();
    Dynamic data = save ? save->data : Dynamic();
    if (data.isNull()) runtime::throwError("Null Object Reference");
    Dynamic settings = fieldOf(data, "modSettings");
    // Anything here that is not a map, a missing field included, is replaced by an empty map and
    // written back, so that later calls find the same map in the save data.
    if (!settings.isMap()) {
        settings = Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String));
        runtime::setField(data, Symbol("modSettings"), settings);
    }
    return *settings.mapPtr();
}

// Adds the defaults the file declares that the map lacks.
void fillDefaults(runtime::MapObj& settings, const std::string& path) {
    const std::optional<std::string> text = runtime::RegularFile::read(path);
    if (!text) runtime::throwError("Could not read " + path);
    const Dynamic parsed = lenientjson::LenientJson::parseData(*text);
    auto* entries = parsed.arrayPtr();  // a file that is not a list declares nothing
    for (int32_t i = 0; entries && i < entries->length(); ++i) {
        const Dynamic entry = entries->get(i);
        const Dynamic save = fieldOf(entry, "save");
        if (save.isNull()) continue;
        const Dynamic key(runtime::toString(save));
        // A value already in the map wins over the file. With speed saved as 3 and a declared
        // value of 2, the 3 stays; when two entries share a name, the first one to fill it wins.
        if (settings.exists(key)) continue;
        const std::string type = textOr(fieldOf(entry, "type"), "");
        // A key binding is stored as an object with two names, keyboard and gamepad, each NONE
        // when undeclared. Its value field is not read.
        if (type == "keybind" || type == "key") {
            auto binding = runtime::makeAnon();
            binding->set(Symbol("keyboard"), Dynamic(textOr(fieldOf(entry, "keyboard"), "NONE")));
            binding->set(Symbol("gamepad"), Dynamic(textOr(fieldOf(entry, "gamepad"), "NONE")));
            settings.set(key, Dynamic(binding));
        } else if (runtime::hasField(entry, Symbol("value"))) {
            // An entry with no value field adds nothing, so asking for it later ends in the
            // not-found message.
            settings.set(key, fieldOf(entry, "value"));
        }
    }
}

}  // namespace

Dynamic LuaUtils::getModSetting(const std::string& saveTag, const std::optional<std::string>& modName) {
    runtime::MapObj& all = allModSettings();
    // Without a mod name the text null serves as both map key and folder, giving
    // mods/null/data/settings.json.
    const std::string folder = modName.value_or("null");
    const Dynamic modKey(folder);
    runtime::Ref<runtime::MapObj> settings(all.exists(modKey) ? all.get(modKey).mapPtr() : nullptr);
    const std::string path = "mods/" + folder + "/data/settings.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // When the settings file is gone, everything remembered for the mod goes too, including
        // values the player saved.
        all.remove(modKey);
        showError("getModSetting: " + path + " could not be found!");
        return Dynamic();
    }
    const Dynamic key(saveTag);
    // The file is read only when the key is missing. Once a default has been remembered, editing
    // that default in the file changes nothing for this key.
    if (!settings || !settings->exists(key)) {
        if (!settings) settings = runtime::makeMap(runtime::MapObj::Flavor::String);
        try {
            // A new map joins the save data only after the whole file went through without an
            // error. A map that was already stored is filled in place, so defaults added before an
            // error stay in it.
            fillDefaults(*settings, path);
            all.set(modKey, Dynamic(settings));
        } catch (const std::exception& e) {
            const std::string title = "Mod name: " + backend::Mods::currentModDirectory;
            const std::string message = std::string("An error occurred: ") + e.what();
            lime::system::System::alert(message, title);
            LUMEN_LOG(title + " - " + message);
        }
    }
    // This is also reached after a reported error, so a default added before the failure can still
    // be returned.
    if (settings->exists(key)) return settings->get(key);
    showError("getModSetting: \"" + saveTag + "\" could not be found inside " + folder + "'s settings!");
    return Dynamic();
}

}  // namespace lumenlua
