/*
 * Keeps the list of mod folders with their on or off state, and finds a file across the base
 * assets and the mods. The list file has one folder a line, followed by |1 or |0; updateModList
 * brings it in line with the disk, and parseList has that done first while updatedOnState is
 * false. enabledMods, pushGlobalMods and loadTopMod read through parseList, and the last two set
 * the global mods and the current mod. directoriesWithFile searches those, so both should be set
 * before files are looked up.
 */
#include "backend/Mods.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "lenientjson/LenientJson.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/File.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

namespace backend {

using runtime::Dynamic;

std::string Mods::currentModDirectory;
runtime::Ref<runtime::ArrayObj> Mods::globalMods = runtime::makeArray();
// Compared with the folder's name in lower case, so an entry must be lower case to match: "Songs"
// on disk is left out through "songs".
runtime::Ref<runtime::ArrayObj> Mods::ignoreModFolders = runtime::makeArray(
    {"characters", "custom_events", "custom_notetypes", "data", "songs", "music", "sounds", "shaders", "videos", "images",
     "stages", "weeks", "fonts", "scripts", "achievements"});
bool Mods::updatedOnState = false;

namespace {

// Only A to Z change; other bytes, such as those of UTF-8 letters, pass through as they are.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string trim(const std::string& s) {
    auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Gives at least one part, so callers may read parts[0] unchecked: "a|1" gives "a" and "1", "a"
// gives just "a", and an empty line gives one empty text.
std::vector<std::string> splitBar(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = line.find('|', start);
        parts.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

// Entries that are not texts are passed over; the script-visible arrays can hold other values.
bool contains(const runtime::ArrayObj& list, const std::string& s) {
    return std::any_of(list.items.begin(), list.items.end(), [&](const Dynamic& d) { return d.isString() && d.stringValue() == s; });
}

}  // namespace

runtime::Ref<runtime::ArrayObj> Mods::getModDirectories() {
    auto list = runtime::makeArray();
    for (const std::string& name : SafePath::list(Paths::mods())) {
        // A name that cannot stand on a line of the list file is no mod.
        if (name.find_first_of("|\n\r") != std::string::npos) continue;
        if (SafePath::isDirectory(Paths::mods(name)) && !contains(*ignoreModFolders, lower(name))) list->items.emplace_back(name);
    }
    return list;
}

// Listed folders come first, in their order and with their state; folders on disk that are not
// listed follow, switched on. With a, b and c on disk, the lines b|0, gone|1, a|1 become b|0, a|1,
// c|1.
void Mods::updateModList() {
    std::vector<std::pair<std::string, bool>> entries;
    std::unordered_set<std::string> taken;
    try {
        const auto lines = CoolUtil::coolTextFile(kListFile);
        for (const Dynamic& line : lines->items) {
            std::vector<std::string> parts = splitBar(line.stringValue());
            const std::string& folder = parts[0];
            // Drops a blank name, a repeat (the first line wins) and a folder that is no longer
            // there.
            if (!trim(folder).empty() && !taken.contains(folder) && SafePath::isDirectory(Paths::mods(folder))) {
                // A line with no state, or with anything but 1 as its state, counts as off.
                entries.emplace_back(folder, parts.size() > 1 && parts[1] == "1");
                taken.insert(folder);
            }
        }
    } catch (const std::exception& e) {
        LUMEN_LOG(e.what());
    }
    const auto found = getModDirectories();
    for (const Dynamic& d : found->items) {
        const std::string& folder = d.stringValue();
        // insert tells whether the name is new, so a folder already taken from the file keeps its
        // place and state.
        if (!trim(folder).empty() && taken.insert(folder).second) entries.emplace_back(folder, true);
    }
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) text += '\n';
        text += entries[i].first + (entries[i].second ? "|1" : "|0");
    }
    writeListFile(text);
    // Comes after the write: if writeListFile throws, a false flag stays false and the next
    // parseList tries again.
    updatedOnState = true;
}

void Mods::writeListFile(const std::string& text) {
    if (auto fault = runtime::File::replaceWhole(kListFile, text)) runtime::throwError(*fault);
}

// The record has its three arrays even when reading throws part way, holding the lines read so
// far. A folder goes into `all` and into one of the other two, in the file's order.
Dynamic Mods::parseList() {
    auto enabled = runtime::makeArray();
    auto disabled = runtime::makeArray();
    auto all = runtime::makeArray();
    try {
        if (!updatedOnState) updateModList();
        const auto lines = CoolUtil::coolTextFile(kListFile);
        for (const Dynamic& d : lines->items) {
            const std::string& line = d.stringValue();
            if (trim(line).empty()) continue;
            std::vector<std::string> parts = splitBar(line);
            all->items.emplace_back(parts[0]);
            (parts.size() > 1 && parts[1] == "1" ? enabled : disabled)->items.emplace_back(parts[0]);
        }
    } catch (const std::exception& e) {
        LUMEN_LOG(e.what());
    }
    auto record = runtime::makeAnon();
    record->set("enabled", Dynamic(enabled));
    record->set("disabled", Dynamic(disabled));
    record->set("all", Dynamic(all));
    return Dynamic(record);
}

std::vector<std::string> Mods::enabledMods() {
    std::vector<std::string> names;
    Dynamic list = parseList();
    // No check is needed before these pointers are used, because parseList always fills in
    // "enabled" with an array.
    const Dynamic enabled = list.anonPtr()->get("enabled");
    for (const Dynamic& d : enabled.arrayPtr()->items) names.push_back(d.stringValue());
    return names;
}

runtime::Ref<runtime::ArrayObj> Mods::pushGlobalMods() {
    // A new array instead of an emptied one, so whoever still holds the earlier list sees it
    // unchanged.
    globalMods = runtime::makeArray();
    for (const std::string& folder : enabledMods()) {
        Dynamic pack = getPack(folder);
        if (pack.isNull()) continue;
        Dynamic global;
        // true counts, and so does a number whose whole part is not 0; texts never do.
        if (runtime::tryGetField(pack, "runsGlobally", global) &&
            ((global.isBool() && global.boolValue()) || (global.isNumber() && runtime::toInt(global) != 0)))
            globalMods->items.emplace_back(folder);
    }
    return globalMods;
}

runtime::Ref<runtime::ArrayObj> Mods::getGlobalMods() {
    // Scripts can reach the variable itself, so a null there is replaced and callers always get an
    // array.
    if (!globalMods) globalMods = runtime::makeArray();
    return globalMods;
}

void Mods::loadTopMod() {
    // Cleared first, so that no mod stays current when none is enabled. Otherwise the first
    // enabled line wins: a|0, b|1, c|1 gives b.
    currentModDirectory.clear();
    std::vector<std::string> enabled = enabledMods();
    if (!enabled.empty()) currentModDirectory = enabled.front();
}

// No folder means the current mod, while an empty text is used as it stands. The result is null
// when there is no text to parse or when reading or parsing throws, which is logged, so callers
// test for null.
Dynamic Mods::getPack(const std::optional<std::string>& folder) {
    std::string path = Paths::mods(folder.value_or(currentModDirectory) + "/pack.json");
    try {
        std::optional<std::string> text = SafePath::readText(path);
        if (text && !text->empty()) return lenientjson::LenientJson::parseData(*text, Dynamic(path));
    } catch (const std::exception& e) {
        LUMEN_LOG(e.what());
    }
    return Dynamic();
}

// The order of the result is the order of the search: the given path, the global mods, the mods
// folder itself, then the current mod. A current mod that is also global appears once, at its
// earlier place. `path` and the file name are joined as they are, so `path` must bring its own
// slash.
runtime::Ref<runtime::ArrayObj> Mods::directoriesWithFile(const std::string& path, const std::string& fileToFind, bool includeMods) {
    auto found = runtime::makeArray();
    auto add = [&](const std::string& p) {
        if (SafePath::exists(p) && !contains(*found, p)) found->items.emplace_back(p);
    };
    add(path + fileToFind);
    if (includeMods) {
        const auto globals = getGlobalMods();
        for (const Dynamic& mod : globals->items) add(Paths::mods(runtime::toString(mod) + "/" + fileToFind));
        add(Paths::mods(fileToFind));
        if (!currentModDirectory.empty()) add(Paths::mods(currentModDirectory + "/" + fileToFind));
    }
    return found;
}

// Here `path` names the file and goes second into directoriesWithFile, behind the folder worked
// out below. Lines are gathered in the order of the places found, and without allowDuplicates the
// first copy of a line keeps its place.
runtime::Ref<runtime::ArrayObj> Mods::mergeAllTextsNamed(const std::string& path, const std::optional<std::string>& defaultDirectory,
                                                         bool allowDuplicates) {
    std::string dir = trim(defaultDirectory.value_or(Paths::getSharedPath()));
    // The slash must come before the prefix test: "assets" becomes "assets/" and passes, where it
    // would otherwise get a second "assets/" in front. "shared" becomes "shared/" and then
    // "assets/shared/".
    if (!dir.ends_with('/')) dir += '/';
    if (!dir.starts_with("assets/")) dir = "assets/" + dir;
    auto merged = runtime::makeArray();
    std::unordered_set<std::string> seen;
    const auto places = directoriesWithFile(dir, path);
    for (const Dynamic& file : places->items) {
        const auto lines = CoolUtil::coolTextFile(file.stringValue());
        for (const Dynamic& line : lines->items) {
            const std::string& text = line.stringValue();
            if (text.empty()) continue;
            if (allowDuplicates || seen.insert(text).second) merged->items.push_back(line);
        }
    }
    return merged;
}

}  // namespace backend

LUMEN_CLASS(backend::Mods, "backend.Mods", void) {
    using backend::Mods;
    b.staticVar<&Mods::currentModDirectory>("currentModDirectory");
    b.staticVar<&Mods::globalMods>("globalMods");
    b.staticVar<&Mods::ignoreModFolders>("ignoreModFolders");
    b.staticVar<&Mods::updatedOnState>("updatedOnState");
    b.staticMethod<&Mods::getModDirectories>("getModDirectories");
    b.staticMethod<&Mods::updateModList>("updateModList");
    b.staticMethod<&Mods::parseList>("parseList");
    b.staticMethod<&Mods::pushGlobalMods>("pushGlobalMods");
    b.staticMethod<&Mods::getGlobalMods>("getGlobalMods");
    b.staticMethod<&Mods::loadTopMod>("loadTopMod");
    // The null default reaches getPack as no folder, so a script that passes nothing gets the
    // current mod's pack.
    b.staticMethod<&Mods::getPack>("getPack", {nullptr});
    b.staticMethod<&Mods::directoriesWithFile>("directoriesWithFile", {true});
    b.staticMethod<&Mods::mergeAllTextsNamed>("mergeAllTextsNamed", {nullptr, false});
}
