/*
 * Collects the week files of the game and its mods into an ordered list of names and a map from
 * name to week. reloadWeekFiles drives this through a short-lived Loader, which reads each file,
 * builds a WeekData from it, filters it and stores it in both containers. The first week stored
 * under a name wins, so the order of the directories and of the passes decides which file is used.
 * The current week is then found by taking the name at PlaySession::storyWeek and looking it up in
 * the map.
 */
#include "backend/WeekData.h"

#include <array>
#include <unordered_set>

#include "backend/CoolUtil.h"
#include "backend/DataField.h"
#include "backend/Mods.h"
#include "backend/PlaySession.h"
#include "backend/SafePath.h"
#include "lenientjson/LenientJson.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"

namespace backend {

using runtime::Dynamic;

runtime::Ref<runtime::MapObj> WeekData::weeksLoaded = runtime::makeMap(runtime::MapObj::Flavor::String);
runtime::Ref<runtime::ArrayObj> WeekData::weeksList = runtime::makeArray();
// One line per distinct load error, each ending in a newline; a reload starts it afresh.
std::string WeekData::loadErrors;

namespace {

// Each name here must also be registered at the end of the file, because the constructor uses the
// result of findInstance without a check.
constexpr std::array<const char*, 14> kFields = {"folder", "songs", "weekCharacters", "weekBackground", "weekBefore",
                                                 "storyName", "weekName", "freeplayColor", "startUnlocked",
                                                 "hiddenUntilUnlocked", "hideStoryMode", "hideFreeplay", "difficulties",
                                                 "fileName"};

// One song row: the name, "dad" and a list of three numbers, the same three as the template's
// freeplayColor.
Dynamic song(const char* name) {
    return Dynamic(runtime::makeArray({name, "dad", Dynamic(runtime::makeArray({146, 113, 253}))}));
}

bool isRecord(const Dynamic& v) { return v.isAnon() || v.isObject(); }

// In story mode a week must not hide from the story menu, otherwise not from free play.
bool passes(const WeekData& week, bool storyMode) {
    return !dataFlag(storyMode ? week.hideStoryMode : week.hideFreeplay);
}

// Working state of one reload. The weeks themselves go to the statics of WeekData, so those must
// be reset before a Loader is used.
struct Loader {
    std::vector<std::string> directories;
    // The first two directories are "mods/" and "assets/shared/", which belong to no single mod;
    // indexes from 2 on are enabled mods.
    size_t baseCount = 2;
    std::unordered_set<std::string> reported;  // the lines of WeekData::loadErrors

    bool loaded(const std::string& name) const { return WeekData::weeksLoaded->exists(Dynamic(name)); }

    // Builds, filters and stores a week read from directory i; false when it does not pass.
    bool store(const std::string& name, const Dynamic& file, size_t i, bool storyMode) {
        auto week = runtime::make<WeekData>(file, name);
        if (i >= baseCount) {
            const std::string& dir = directories[i];
            // "mods/abc/" has 9 characters, so this takes 3 from index 5 and gives "abc". It
            // replaces a folder named in the file itself.
            week->folder = dir.substr(5, dir.size() - 6);  // without "mods/" and the trailing "/"
        }
        // A week that fails the filter is not recorded, so its name stays free and a file of the
        // same name in a later directory can still supply it.
        if (!passes(*week, storyMode)) return false;
        // The map and the list are filled together, which lets getCurrentWeek find a listed name
        // in the map.
        WeekData::weeksLoaded->set(Dynamic(name), Dynamic(week));
        WeekData::weeksList->items.emplace_back(name);
        return true;
    }

    void addWeek(const std::string& name, const std::string& path, size_t i) {
        // Keeps the list free of duplicates: the list file and the folder scan usually name the
        // same weeks, and the base list may have loaded them already.
        if (loaded(name)) return;
        Dynamic file = read(path);
        if (isRecord(file)) store(name, file, i, PlaySession::isStoryMode);
    }

    // The week file, or null (the reason noted) when the lenient reader rejects it.
    Dynamic read(const std::string& path) {
        try {
            return WeekData::getWeekFile(path);
        } catch (const std::exception& e) {
            std::string why = e.what();
            // The reader's message starts with the file's name.
            const std::string line = "ERROR ON LOADING " + why.substr(0, why.find('\n'));
            // The lists and the folder scan may name the same file: it is reported once.
            if (!reported.insert(line).second) return Dynamic();
            LUMEN_LOG(line);
            WeekData::loadErrors += line + "\n";
            return Dynamic();
        }
    }
};

}  // namespace

// A value that is not a record leaves the other fields at their defaults and sets only the name.
WeekData::WeekData(const Dynamic& weekFile, const std::string& name) : fileName(name) {
    if (!isRecord(weekFile)) return;
    // Through the registered members, as scripts would set them (no counted self-reference
    // while the object is being built).
    const runtime::ClassInfo& cls = *WeekData::classInfo();
    for (const char* field : kFields) {
        Dynamic v;
        // A field the file lacks is skipped and keeps its default.
        if (runtime::tryGetField(weekFile, field, v)) cls.findInstance(field)->set(this, v);
    }
    // "fileName" is among the copied fields, so the file may have replaced it. The name the week
    // was loaded under must win, as it is the key in weeksLoaded.
    fileName = name;
}

// A new template on each call, with three example songs, so an edit to one does not reach the
// next.
Dynamic WeekData::createWeekFile() {
    auto o = runtime::makeAnon();
    o->set("songs", Dynamic(runtime::makeArray({song("Kickoff"), song("Breeze"), song("Duel")})));
    o->set("weekCharacters", Dynamic(runtime::makeArray({"dad", "bf", "gf"})));
    o->set("weekBackground", Dynamic("stage"));
    o->set("weekBefore", Dynamic("tutorial"));
    o->set("storyName", Dynamic("Your New Week"));
    o->set("weekName", Dynamic("Custom Week"));
    o->set("freeplayColor", Dynamic(runtime::makeArray({146, 113, 253})));
    o->set("startUnlocked", Dynamic(true));
    o->set("hiddenUntilUnlocked", Dynamic(false));
    o->set("hideStoryMode", Dynamic(false));
    o->set("hideFreeplay", Dynamic(false));
    o->set("difficulties", Dynamic(""));
    return Dynamic(o);
}

Dynamic WeekData::getWeekFile(const std::string& path) {
    std::optional<std::string> text = SafePath::readText(path);
    // An empty file counts as missing, so it gives null and no parse error.
    if (!text || text->empty()) return Dynamic();
    return lenientjson::LenientJson::parseData(*text, Dynamic(path));
}

void WeekData::reloadWeekFiles(const std::optional<bool>& isStoryMode) {
    // With no argument the weeks are chosen for free play.
    const bool storyMode = isStoryMode.value_or(false);
    // New containers rather than cleared ones: whoever still holds the old list or map keeps it
    // unchanged.
    weeksList = runtime::makeArray();
    weeksLoaded = runtime::makeMap(runtime::MapObj::Flavor::String);
    loadErrors.clear();

    Loader loader;
    loader.directories = {"mods/", "assets/shared/"};
    // Enabled mods must come after the two base directories, since store takes any index from
    // baseCount on as a mod's folder.
    for (const std::string& mod : Mods::enabledMods()) loader.directories.push_back("mods/" + mod + "/");

    const auto baseList = CoolUtil::coolTextFile("assets/shared/weeks/weekList.txt");
    // Base weeks come first, in the order of the list. For each name the search stops at the first
    // directory whose file passes: "mods/" beats "assets/shared/", and both beat an enabled mod.
    for (const Dynamic& line : baseList->items) {
        const std::string& name = line.stringValue();
        for (size_t i = 0; i < loader.directories.size() && !loader.loaded(name); ++i) {
            Dynamic file = loader.read(loader.directories[i] + "weeks/" + name + ".json");
            if (isRecord(file)) loader.store(name, file, i, storyMode);
        }
    }

    // The second pass adds the other weeks, directory by directory. In each one the weeks named in
    // weekList.txt come first and set the order; the folder scan then appends the rest.
    for (size_t i = 0; i < loader.directories.size(); ++i) {
        const std::string dir = loader.directories[i] + "weeks/";
        if (!SafePath::isDirectory(dir)) continue;
        if (std::optional<std::string> list = SafePath::readText(dir + "weekList.txt")) {
            const auto names = CoolUtil::listFromString(*list);
            for (const Dynamic& line : names->items) {
                const std::string path = dir + line.stringValue() + ".json";
                if (SafePath::isFile(path)) loader.addWeek(line.stringValue(), path, i);
            }
        }
        for (const std::string& entry : SafePath::list(dir)) {
            const std::string path = dir + entry;
            // The length test rules out a file called just ".json", whose week name would be
            // empty. "tutorial.json" has 13 characters and gives the 8 of "tutorial".
            if (!SafePath::isDirectory(path) && entry.size() > 5 && entry.ends_with(".json"))
                loader.addWeek(entry.substr(0, entry.size() - 5), path, i);
        }
    }
}

runtime::Ref<WeekData> WeekData::getCurrentWeek() {
    std::optional<std::string> name = getWeekFileName();
    if (!name) return nullptr;
    return runtime::Ref<WeekData>(weeksLoaded->get(Dynamic(*name)).as<WeekData>());
}

std::optional<std::string> WeekData::getWeekFileName() {
    Dynamic name = weeksList->get(PlaySession::storyWeek);
    // Anything but text at that index means there is no current week, and getCurrentWeek then
    // returns null.
    if (!name.isString()) return std::nullopt;
    return name.stringValue();
}

void WeekData::setDirectoryFromWeek(const runtime::Ref<WeekData>& data) {
    // Cleared first, so a null week or one without a folder does not leave the previous mod's
    // directory in force.
    Mods::currentModDirectory = "";
    if (data && !data->folder.empty()) Mods::currentModDirectory = data->folder;
}

}  // namespace backend

LUMEN_CLASS(backend::WeekData, "backend.WeekData", void) {
    using backend::WeekData;
    b.constructor<runtime::Dynamic, std::string>();
    b.var<&WeekData::folder>("folder");
    b.var<&WeekData::songs>("songs");
    b.var<&WeekData::weekCharacters>("weekCharacters");
    b.var<&WeekData::weekBackground>("weekBackground");
    b.var<&WeekData::weekBefore>("weekBefore");
    b.var<&WeekData::storyName>("storyName");
    b.var<&WeekData::weekName>("weekName");
    b.var<&WeekData::freeplayColor>("freeplayColor");
    b.var<&WeekData::startUnlocked>("startUnlocked");
    b.var<&WeekData::hiddenUntilUnlocked>("hiddenUntilUnlocked");
    b.var<&WeekData::hideStoryMode>("hideStoryMode");
    b.var<&WeekData::hideFreeplay>("hideFreeplay");
    b.var<&WeekData::difficulties>("difficulties");
    b.var<&WeekData::fileName>("fileName");
    b.staticVar<&WeekData::weeksLoaded>("weeksLoaded");
    b.staticVar<&WeekData::weeksList>("weeksList");
    b.staticMethod<&WeekData::createWeekFile>("createWeekFile");
    b.staticMethod<&WeekData::getWeekFile>("getWeekFile");
    // A script may leave the argument out; the null passed then counts as false.
    b.staticMethod<&WeekData::reloadWeekFiles>("reloadWeekFiles", {nullptr});
    b.staticMethod<&WeekData::getCurrentWeek>("getCurrentWeek");
    b.staticMethod<&WeekData::getWeekFileName>("getWeekFileName");
    b.staticMethod<&WeekData::setDirectoryFromWeek>("setDirectoryFromWeek", {nullptr});
}
