#pragma once
// The mod folders under mods/: which are mods, in which order they count, which are on
// (the list file "modsList.txt" in the working directory, one "folder|1" or "folder|0" per
// line), which run globally (their pack.json says "runsGlobally"), and which one is current.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

class Mods : public runtime::Object {
    LUMEN_OBJECT(Mods)

    static std::string currentModDirectory;
    static runtime::Ref<runtime::ArrayObj> globalMods;
    static runtime::Ref<runtime::ArrayObj> ignoreModFolders;
    // Set once the list file has been brought up to date on the current screen.
    static bool updatedOnState;

    static runtime::Ref<runtime::ArrayObj> getModDirectories();
    static void updateModList();
    // A record of three lists of folder names: enabled, disabled and all, in file order.
    static runtime::Dynamic parseList();
    static runtime::Ref<runtime::ArrayObj> pushGlobalMods();
    static runtime::Ref<runtime::ArrayObj> getGlobalMods();
    static void loadTopMod();
    static runtime::Dynamic getPack(const std::optional<std::string>& folder = std::nullopt);
    static runtime::Ref<runtime::ArrayObj> directoriesWithFile(const std::string& path, const std::string& fileToFind,
                                                               bool mods = true);
    static runtime::Ref<runtime::ArrayObj> mergeAllTextsNamed(const std::string& path,
                                                              const std::optional<std::string>& defaultDirectory = std::nullopt,
                                                              bool allowDuplicates = false);

    // The enabled folder names of parseList().
    static std::vector<std::string> enabledMods();

    static constexpr const char* kListFile = "modsList.txt";
    // Replaces the list file with `text`, whole or not at all; throws when it cannot.
    static void writeListFile(const std::string& text);
};

}  // namespace backend
