#pragma once
// Weeks (weeks/<name>.json, lenient JSON) and the loader that gathers them, in their listed
// order, from the mods root, the shared assets and every enabled mod.
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace backend {

class WeekData : public runtime::Object {
    LUMEN_OBJECT(WeekData)

    WeekData() = default;  // every field empty, as the class key of a data file creates it
    WeekData(const runtime::Dynamic& weekFile, const std::string& fileName);

    // Name to record, and the names in load order, of the last reload.
    static runtime::Ref<runtime::MapObj> weeksLoaded;
    static runtime::Ref<runtime::ArrayObj> weeksList;

    static runtime::Dynamic createWeekFile();
    static runtime::Dynamic getWeekFile(const std::string& path);
    // A week file that does not read is left out; why is kept in `loadErrors` for the menu.
    static void reloadWeekFiles(const std::optional<bool>& isStoryMode = std::nullopt);
    // One line per week file the last reload left out; empty when all read.
    static std::string loadErrors;
    static runtime::Ref<WeekData> getCurrentWeek();
    static std::optional<std::string> getWeekFileName();
    static void setDirectoryFromWeek(const runtime::Ref<WeekData>& data = nullptr);

    // The mod folder the week came from; empty for the shared assets and the mods root.
    std::string folder;
    // The file's values, unchanged.
    runtime::Dynamic songs;
    runtime::Dynamic weekCharacters;
    runtime::Dynamic weekBackground;
    runtime::Dynamic weekBefore;
    runtime::Dynamic storyName;
    runtime::Dynamic weekName;
    runtime::Dynamic freeplayColor;
    runtime::Dynamic startUnlocked;
    runtime::Dynamic hiddenUntilUnlocked;
    runtime::Dynamic hideStoryMode;
    runtime::Dynamic hideFreeplay;
    runtime::Dynamic difficulties;
    std::string fileName;
};

}  // namespace backend
