/*
 * Carries settings and key bindings between the running game and two saves, FlxG's own for the
 * settings and "controls_v3" for the bindings. Loading lays stored values over those in memory
 * where their kind fits, pulls them into range, then repairs bindings that would leave the menus
 * or a song hard to control. What had to be dropped or repaired gathers in loadNotice. The repairs
 * fall back on the default maps, which start empty, so loadDefaultKeys has to run before loadPrefs
 * and before any rebinding.
 */
#include "backend/ClientPrefs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "backend/VolumeHotKeys.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "lime/system/ExitDeadline.h"
#include "lime/ui/Window.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "runtime/Values.h"

namespace backend {

// Two separate objects: loading and changing settings writes to data, while defaultData stays as
// the source of fallback values.
runtime::Ref<SaveVariables> ClientPrefs::data = runtime::make<SaveVariables>();
runtime::Ref<SaveVariables> ClientPrefs::defaultData = runtime::make<SaveVariables>();

namespace {

using Binding = std::pair<const char*, std::vector<int32_t>>;

runtime::Ref<runtime::MapObj> bindingMap(const std::vector<Binding>& rows) {
    auto map = runtime::makeMap(runtime::MapObj::Flavor::String);
    for (const auto& [action, codes] : rows) map->set(action, runtime::toDynamic(codes));
    return map;
}

// A map with a fresh copy of every list, so later rebinding leaves the copy alone.
runtime::Ref<runtime::MapObj> copyOf(const runtime::MapObj& source) {
    auto map = runtime::makeMap(runtime::MapObj::Flavor::String);
    for (const runtime::Dynamic& key : source.keys()) {
        runtime::ArrayObj* list = source.get(key).arrayPtr();
        map->set(key, list ? runtime::Dynamic(runtime::makeArray(list->items)) : runtime::Dynamic());
    }
    return map;
}

// Puts back the default list of each action that has one; an action without a default keeps its
// keys. Each list is copied, so a later change to the live list does not reach the defaults. While
// the defaults are still empty this changes nothing.
void restore(runtime::MapObj& live, const runtime::MapObj& defaults) {
    for (const runtime::Dynamic& key : live.keys())
        if (defaults.exists(key)) {
            runtime::ArrayObj* list = defaults.get(key).arrayPtr();
            live.set(key, list ? runtime::Dynamic(runtime::makeArray(list->items)) : runtime::Dynamic());
        }
}

void removeNoKey(const runtime::MapObj& map, const std::string& action) {
    runtime::ArrayObj* list = map.get(action).arrayPtr();
    if (!list) return;
    // Erased in the list itself, so whoever shares that list sees the change too.
    std::erase_if(list->items, [](const runtime::Dynamic& code) { return runtime::equals(code, -1); });
}

// Takes over stored lists only for actions the live map already knows, so a save cannot add
// actions. A stored value that is no list leaves the current keys in place.
void restoreBindings(runtime::MapObj& live, const runtime::Dynamic& stored) {
    const runtime::MapObj* map = stored.mapPtr();
    if (!map) return;
    for (const runtime::Dynamic& action : map->keys()) {
        const runtime::ArrayObj* list = map->get(action).arrayPtr();
        if (!live.exists(action) || !list) continue;
        std::vector<runtime::Dynamic> codes;
        for (const runtime::Dynamic& code : list->items)
            if (code.isNumber()) codes.emplace_back(runtime::toInt(code));
        live.set(action, runtime::Dynamic(runtime::makeArray(std::move(codes))));
    }
}

// The actions every menu is driven by. Each needs a key of its own: with none, or with its
// keys all shared with another of them, a menu can be left with no way to choose or go back.
constexpr const char* kMenuActions[] = {"ui_up", "ui_left", "ui_down", "ui_right", "accept", "back"};

// Counts how many menu actions use each code, then names the actions that have no code with a
// count of 1. With ui_up on 87 and 38 and accept on 87 alone, 87 counts 2, so accept is named
// while ui_up still has 38.
std::vector<std::string> menuActionsWithoutOwnKey(const runtime::MapObj& binds) {
    const auto codesOf = [&](const char* action) {
        // A set, so that a key listed twice under one action counts once and is not taken for a
        // shared one.
        std::set<int64_t> codes;
        if (const runtime::ArrayObj* list = binds.get(runtime::Dynamic(action)).arrayPtr())
            for (const runtime::Dynamic& code : list->items)
                if (code.isNumber() && runtime::toInt(code) >= 0) codes.insert(runtime::toInt(code));
        return codes;
    };
    std::map<int64_t, int> actionsOn;
    for (const char* action : kMenuActions)
        for (int64_t code : codesOf(action)) ++actionsOn[code];
    std::vector<std::string> lacking;
    for (const char* action : kMenuActions) {
        const std::set<int64_t> codes = codesOf(action);
        // With no codes at all none_of is true, so an action without keys is named as well.
        if (std::none_of(codes.begin(), codes.end(), [&](int64_t code) { return actionsOn[code] == 1; })) lacking.emplace_back(action);
    }
    return lacking;
}

// Gives the menu actions left without a key of their own their defaults (all of them when that
// is not enough) and says which.
std::vector<std::string> keepMenusReachable(runtime::MapObj& live, const runtime::MapObj& defaults) {
    const auto restoreActions = [&](const std::vector<std::string>& actions) {
        for (const std::string& action : actions)
            if (const runtime::ArrayObj* list = defaults.get(runtime::Dynamic(action)).arrayPtr())
                live.set(runtime::Dynamic(action), runtime::Dynamic(runtime::makeArray(list->items)));
    };
    std::vector<std::string> restored = menuActionsWithoutOwnKey(live);
    restoreActions(restored);
    // A restored default can collide with a key the player gave to another action. If ui_up holds
    // 32 and 13 and accept is empty, only accept is restored at first, to 32 and 13; now both lack
    // a key of their own, and all six actions go back to their defaults.
    if (!menuActionsWithoutOwnKey(live).empty()) {
        restored.assign(std::begin(kMenuActions), std::end(kMenuActions));
        restoreActions(restored);
    }
    return restored;
}

// In a song a key that plays a note must not also pause or reset it (a reset is an instant
// game over), nor one key do both of those. Such keys are taken off pause and reset, which get
// their defaults when nothing is left, minus the keys the notes hold; the notes keep the keys
// the player chose. Says which actions changed.
std::vector<std::string> keepPlayKeysApart(runtime::MapObj& live, const runtime::MapObj& defaults) {
    // The codes already spoken for: those of the notes first, then those of pause, so that reset
    // is compared with both.
    std::set<int64_t> taken;
    const auto codesOf = [](const runtime::MapObj& binds, const char* action) {
        std::vector<int64_t> codes;
        if (const runtime::ArrayObj* list = binds.get(runtime::Dynamic(action)).arrayPtr())
            for (const runtime::Dynamic& code : list->items)
                if (code.isNumber() && runtime::toInt(code) >= 0) codes.push_back(runtime::toInt(code));
        return codes;
    };
    for (const char* note : {"note_left", "note_down", "note_up", "note_right"})
        for (int64_t code : codesOf(live, note)) taken.insert(code);
    std::vector<std::string> changed;
    for (const char* action : {"pause", "reset"}) {
        const std::vector<int64_t> codes = codesOf(live, action);
        const auto free = [&](const std::vector<int64_t>& from) {
            std::vector<runtime::Dynamic> kept;
            for (int64_t code : from)
                if (!taken.count(code)) kept.emplace_back(static_cast<int32_t>(code));
            return kept;
        };
        // No clash, or no keys at all: the list stays as it is and the action is not reported. Its
        // codes are still claimed, which keeps reset off the keys of pause.
        if (std::none_of(codes.begin(), codes.end(), [&](int64_t code) { return taken.count(code) > 0; })) {
            taken.insert(codes.begin(), codes.end());
            continue;
        }
        std::vector<runtime::Dynamic> kept = free(codes);
        // The defaults pass through the same filter, so the list may end up empty: when a note
        // holds 82, a reset bound to 82 alone has no key left, as its default is 82 too.
        if (kept.empty()) kept = free(codesOf(defaults, action));
        for (const runtime::Dynamic& code : kept) taken.insert(runtime::toInt(code));
        live.set(runtime::Dynamic(action), runtime::Dynamic(runtime::makeArray(std::move(kept))));
        changed.emplace_back(action);
    }
    return changed;
}

// Whether a stored value can go into a field that now holds `current`: same kind, with a
// whole Float accepted for an Int and an Int for a Float.
bool fitsField(const runtime::Dynamic& current, const runtime::Dynamic& stored) {
    // 60.0 goes into an Int field, 60.5 does not. The bound keeps the value within 32 bits, and
    // NaN fails both comparisons.
    if (current.isInt())
        return stored.isInt() || (stored.isFloat() && std::fabs(stored.number()) <= 2147483647 && stored.number() == std::trunc(stored.number()));
    if (current.isFloat()) return stored.isNumber();
    // A field that holds null gives no kind to compare with, so anything is accepted.
    if (current.isNull()) return true;
    return current.kind() == stored.kind();
}

// The settings the options menus bound, kept in those bounds when read back: a save may hold
// anything (a hand edit, another build), and a note delay of 99999999 ms would keep the
// song from ever starting.
struct SettingRange {
    const char* name;
    double min, max;
};
constexpr SettingRange kSettingRanges[] = {
    {"noteOffset", -500, 500}, {"ratingOffset", -30, 30},    {"sickWindow", 15, 45},  {"goodWindow", 15, 90},     {"badWindow", 15, 135},
    {"safeFrames", 2, 10},     {"hitsoundVolume", 0, 1},     {"splashAlpha", 0, 1},   {"healthBarAlpha", 0, 1},   {"framerate", 60, 240},
};

// Works on the fields by name, so the names in kSettingRanges must match those of SaveVariables; a
// field that holds no number is skipped. A noteOffset of 99999999 becomes 500.
void keepInRanges(const runtime::Dynamic& record, const runtime::Dynamic& defaults) {
    for (const SettingRange& range : kSettingRanges) {
        const runtime::Dynamic value = runtime::getField(record, range.name);
        if (!value.isNumber()) continue;
        const double n = value.number();
        // NaN would pass through clamp unchanged, since its comparisons are all false. Infinity
        // takes the default as well, not the end of the range.
        const double kept = std::isfinite(n) ? std::clamp(n, range.min, range.max) : runtime::getField(defaults, range.name).number();
        if (kept == n) continue;
        // Written back in the kind it had, so an Int setting stays an Int.
        runtime::setField(record, range.name, value.isInt() ? runtime::Dynamic(static_cast<int32_t>(kept)) : runtime::Dynamic(kept));
    }
}

// One notice per line, so both damaged saves and repaired bindings can be told together.
void addNotice(const std::string& notice) { ClientPrefs::loadNotice += (ClientPrefs::loadNotice.empty() ? "" : "\n") + notice; }

// The file is not lost, but what it held is not in the game: the player has to know.
void noticeIfDamaged(const flixel::util::FlxSave* save) {
    if (save && save->damaged()) addNotice(save->damagedNotice("the game started with fresh settings"));
}

// False for a missing save or one whose data has no fields, so callers need not check either.
bool storedValue(const flixel::util::FlxSave* save, const std::string& key, runtime::Dynamic& out) {
    return save && (save->data.isAnon() || save->data.isObject()) && runtime::tryGetField(save->data, key, out);
}

// A copy, so the hot key lists do not follow later changes to the bindings until reloadVolumeKeys
// runs. An action without a list gives an empty one.
runtime::Ref<runtime::ArrayObj> copyList(const runtime::Ref<runtime::MapObj>& map, const char* action) {
    const runtime::ArrayObj* list = map->get(action).arrayPtr();
    return runtime::makeArray(list ? list->items : runtime::ArrayItems{});
}

// The framework's three volume hot key lists, each made from the title screen's.
template <typename Pick>
void setVolumeKeys(Pick pick) {
    auto* sound = flixel::FlxG::sound();
    // Made from the lists in VolumeHotKeys, not from what the sound front end holds now, so lists
    // emptied or cut down earlier come back whole.
    sound->muteKeys = pick(VolumeHotKeys::muteKeys);
    sound->volumeDownKeys = pick(VolumeHotKeys::volumeDownKeys);
    sound->volumeUpKeys = pick(VolumeHotKeys::volumeUpKeys);
}

}  // namespace

// These lists and the gamepad's below become the defaults that the repairs in loadPrefs fall back
// on, so they have to pass those repairs themselves: no two menu actions share a code, and pause
// and reset hold none of the notes' codes or each other's. Sharing between other groups is fine,
// as with 13 on accept and pause.
runtime::Ref<runtime::MapObj> ClientPrefs::keyBinds = bindingMap({
    {"note_up", {87, 38}}, {"note_left", {65, 37}}, {"note_down", {83, 40}}, {"note_right", {68, 39}},
    {"ui_up", {87, 38}}, {"ui_left", {65, 37}}, {"ui_down", {83, 40}}, {"ui_right", {68, 39}},
    {"accept", {32, 13}}, {"back", {8, 27}}, {"pause", {13, 27}}, {"reset", {82}},
    {"volume_mute", {48}}, {"volume_up", {107, 187}}, {"volume_down", {109, 189}},
    {"debug_1", {55}}, {"debug_2", {56}},
});
runtime::Ref<runtime::MapObj> ClientPrefs::gamepadBinds = bindingMap({
    {"note_up", {11, 3}}, {"note_left", {13, 2}}, {"note_down", {12, 0}}, {"note_right", {14, 1}},
    {"ui_up", {11, 34}}, {"ui_left", {13, 37}}, {"ui_down", {12, 36}}, {"ui_right", {14, 35}},
    {"accept", {0, 7}}, {"back", {1}}, {"pause", {7}}, {"reset", {6}},
});
runtime::Ref<runtime::MapObj> ClientPrefs::defaultKeys = runtime::makeMap(runtime::MapObj::Flavor::String);
runtime::Ref<runtime::MapObj> ClientPrefs::defaultButtons = runtime::makeMap(runtime::MapObj::Flavor::String);
std::string ClientPrefs::loadNotice;

// Copies whatever the live maps hold at this moment. Run after a rebind or after loading, it would
// turn the player's keys into the defaults.
void ClientPrefs::loadDefaultKeys() {
    defaultKeys = copyOf(*keyBinds);
    defaultButtons = copyOf(*gamepadBinds);
}

// True resets the gamepad only, false the keyboard only, and anything that is not a Bool, null
// included, resets both.
void ClientPrefs::resetKeys(const runtime::Dynamic& controller) {
    bool gamepadOnly = controller.isBool() && controller.boolValue();
    bool keyboardOnly = controller.isBool() && !controller.boolValue();
    if (!gamepadOnly) restore(*keyBinds, *defaultKeys);
    if (!keyboardOnly) restore(*gamepadBinds, *defaultButtons);
}

void ClientPrefs::clearInvalidKeys(const std::string& key) {
    removeNoKey(*keyBinds, key);
    removeNoKey(*gamepadBinds, key);
}

void ClientPrefs::loadPrefs() {
    loadNotice.clear();
    flixel::util::FlxSave* save = flixel::FlxG::save();
    noticeIfDamaged(save);
    runtime::Dynamic record(data);
    runtime::Dynamic stored;
    for (const std::string& name : runtime::classOf<SaveVariables>().instanceFieldNames()) {
        // The gameplay settings are a map and are merged key by key further down. Assigning the
        // stored map whole would lose the entries it does not have.
        if (name == "gameplaySettings" || !storedValue(save, name, stored)) continue;
        if (fitsField(runtime::getField(record, name), stored)) runtime::setField(record, name, stored);
    }
    // Before the values are put to use below, so none of them is applied out of range.
    keepInRanges(record, runtime::Dynamic(defaultData));
    GameOverlays::showFpsCounter(data->showFPS);
    flixel::FlxG::autoPause = data->autoPause;

    if (!storedValue(save, "framerate", stored) || stored.isNull()) {
        const lime::ui::Window* window = lime::ui::Window::current();
        int32_t rate = window ? window->displayRefreshRate() : 0;
        // Without a stored rate the display's is used: 144 stays 144, 360 becomes 240, and 0 for
        // no window becomes 60.
        data->framerate = std::clamp(rate, 60, 240);
    }
    applyFramerate();

    if (storedValue(save, "gameplaySettings", stored))
        if (const runtime::MapObj* modifiers = stored.mapPtr())
            for (const runtime::Dynamic& key : modifiers->keys()) data->gameplaySettings->set(key, modifiers->get(key));
    if (storedValue(save, "volume", stored) && stored.isNumber()) flixel::FlxG::sound()->set_volume(stored.number());
    if (storedValue(save, "mute", stored) && (stored.isBool() || stored.isNumber()))
        flixel::FlxG::sound()->set_muted(stored.isBool() ? stored.boolValue() : stored.number() != 0);
    DiscordClient::check();

    auto binds = runtime::make<flixel::util::FlxSave>();
    binds->bind("controls_v3", CoolUtil::getSavePath());
    noticeIfDamaged(binds.get());
    // A device missing from the save keeps the bindings it has in memory.
    if (storedValue(binds.get(), "keyboard", stored)) restoreBindings(*keyBinds, stored);
    if (storedValue(binds.get(), "gamepad", stored)) restoreBindings(*gamepadBinds, stored);
    // Keys and buttons are repaired apart, as their codes are unrelated. This runs even when
    // nothing was stored.
    for (auto [live, defaults, device] : {std::tuple{keyBinds.get(), defaultKeys.get(), "keys"},
                                          std::tuple{gamepadBinds.get(), defaultButtons.get(), "buttons"}}) {
        const auto tell = [&](const std::vector<std::string>& actions, const std::string& before, const std::string& after) {
            if (actions.empty()) return;
            std::string names;
            for (const std::string& action : actions) names += (names.empty() ? "" : ", ") + action;
            const std::string notice = before + names + after;
            LUMEN_LOG(notice);
            addNotice(notice);
        };
        tell(keepMenusReachable(*live, *defaults), "The saved controls left the menus without ",
             std::string(" of their own ") + device + ": those are back to their defaults.");
        // Second on purpose: it changes only pause and reset, which are not menu actions, so it
        // cannot undo the repair before it.
        tell(keepPlayKeysApart(*live, *defaults), "The saved controls put ",
             std::string(" on ") + device + " that play notes or do both: those are taken off, or back to the defaults.");
    }
    // After the repairs and the stored bindings, so the volume hot keys are taken from the final
    // lists.
    reloadVolumeKeys();
}

void ClientPrefs::applyFramerate() {
    // The update rate never drops below the draw rate in between.
    if (data->framerate > flixel::FlxG::get_drawFramerate()) {
        // Going from 60 to 144 raises the update rate first; going from 144 to 60 lowers the draw
        // rate first.
        flixel::FlxG::set_updateFramerate(data->framerate);
        flixel::FlxG::set_drawFramerate(data->framerate);
    } else {
        flixel::FlxG::set_drawFramerate(data->framerate);
        flixel::FlxG::set_updateFramerate(data->framerate);
    }
}

void ClientPrefs::saveSettings() {
    // Both files, whole, before a shutdown's deadline may end the game.
    const lime::system::ExitDeadline::Hold bothFiles;
    // Without a usable settings save this part is skipped, and the bindings below are still
    // written.
    if (flixel::util::FlxSave* save = flixel::FlxG::save(); save && (save->data.isAnon() || save->data.isObject())) {
        runtime::Dynamic record(data);
        for (const std::string& name : runtime::classOf<SaveVariables>().instanceFieldNames())
            runtime::setField(save->data, name, runtime::getField(record, name));
        save->flush(0);
    }
    auto binds = runtime::make<flixel::util::FlxSave>();
    binds->bind("controls_v3", CoolUtil::getSavePath());
    runtime::setField(binds->data, "keyboard", runtime::Dynamic(keyBinds));
    runtime::setField(binds->data, "gamepad", runtime::Dynamic(gamepadBinds));
    binds->flush(0);
    flixel::FlxG::log()->add("Settings saved!");
}

void ClientPrefs::reloadVolumeKeys() {
    VolumeHotKeys::muteKeys = copyList(keyBinds, "volume_mute");
    VolumeHotKeys::volumeDownKeys = copyList(keyBinds, "volume_down");
    VolumeHotKeys::volumeUpKeys = copyList(keyBinds, "volume_up");
    // Hands the new lists to the sound front end, which would otherwise go on using the old ones.
    // It also turns the hot keys on again if they were off.
    toggleVolumeKeys(true);
}

// Turning off gives the sound front end empty lists and leaves those in VolumeHotKeys alone, so
// turning on can bring them back.
void ClientPrefs::toggleVolumeKeys(bool turnOn) {
    setVolumeKeys([turnOn](const runtime::Ref<runtime::ArrayObj>& keys) { return turnOn && keys ? keys : runtime::makeArray(); });
}

// Leaves the volume hot keys without the codes in taken: with 187 taken, volume_up on 107 and 187
// keeps 107. It lasts until the lists are set again, for example by toggleVolumeKeys(true), and
// the bindings themselves do not change.
void ClientPrefs::volumeKeysApartFrom(const std::set<int32_t>& taken) {
    setVolumeKeys([&](const runtime::Ref<runtime::ArrayObj>& keys) {
        auto kept = runtime::makeArray();
        if (keys)
            for (const runtime::Dynamic& code : keys->items)
                if (!code.isNumber() || !taken.count(runtime::toInt(code))) kept->items.push_back(code);
        return kept;
    });
}

runtime::Dynamic ClientPrefs::getGameplaySetting(const std::string& name, const runtime::Dynamic& defaultValue, bool customDefaultValue) {
    // The caller's default counts only with customDefaultValue set; otherwise defaultData supplies
    // the fallback.
    runtime::Dynamic fallback = customDefaultValue ? defaultValue : defaultData->gameplaySettings->get(name);
    // Tested with exists and not by value, so an entry that holds null is returned as null and not
    // replaced by the fallback.
    if (data->gameplaySettings->exists(name)) return data->gameplaySettings->get(name);
    return fallback;
}

}  // namespace backend

// Makes the settings, the binding maps and most of the methods reachable by name at run time. The
// names are the contract with such callers, so renaming a C++ member must leave its string as it
// is. The values in braces stand in for trailing arguments a caller leaves out.
LUMEN_CLASS(backend::ClientPrefs, "backend.ClientPrefs", void) {
    using backend::ClientPrefs;
    b.staticVar<&ClientPrefs::data>("data");
    b.staticVar<&ClientPrefs::defaultData>("defaultData");
    b.staticVar<&ClientPrefs::keyBinds>("keyBinds");
    b.staticVar<&ClientPrefs::gamepadBinds>("gamepadBinds");
    b.staticVar<&ClientPrefs::defaultKeys>("defaultKeys");
    b.staticVar<&ClientPrefs::defaultButtons>("defaultButtons");
    b.staticMethod<&ClientPrefs::loadPrefs>("loadPrefs");
    b.staticMethod<&ClientPrefs::saveSettings>("saveSettings");
    b.staticMethod<&ClientPrefs::loadDefaultKeys>("loadDefaultKeys");
    // Called without an argument it receives null, which resets both devices.
    b.staticMethod<&ClientPrefs::resetKeys>("resetKeys", {runtime::Dynamic()});
    b.staticMethod<&ClientPrefs::clearInvalidKeys>("clearInvalidKeys");
    b.staticMethod<&ClientPrefs::reloadVolumeKeys>("reloadVolumeKeys");
    b.staticMethod<&ClientPrefs::toggleVolumeKeys>("toggleVolumeKeys", {true});
    b.staticMethod<&ClientPrefs::getGameplaySetting>("getGameplaySetting", {runtime::Dynamic(), false});
}
