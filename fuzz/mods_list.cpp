// The mod list file (modsList.txt, "folder|1" lines) as a player's hand or an old version
// left it, over a mods folder of a few mods, one of them global. Reading it brings it up to
// date; what that writes must read back the same, and updating it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "backend/Mods.h"

namespace {

std::string listFile() {
    std::ifstream in(backend::Mods::kListFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("modslist", [] {
        for (const char* mod : {"mods/first", "mods/second mod", "mods/global", "mods/data"}) std::filesystem::create_directories(mod);
        std::ofstream("mods/global/pack.json") << R"({"name": "Global", "runsGlobally": true})";
        std::ofstream("mods/first/pack.json") << R"({"name": "First", "runsGlobally": 1.5})";
    });
    ScratchFolder::Inside inside(folder);
    std::ofstream(backend::Mods::kListFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    backend::Mods::updatedOnState = false;
    backend::Mods::parseList();
    backend::Mods::pushGlobalMods();
    backend::Mods::loadTopMod();
    backend::Mods::mergeAllTextsNamed("data/introText.txt", std::string("assets/shared/"));
    const std::string updated = listFile();
    backend::Mods::updateModList();
    if (listFile() != updated) std::abort();
    backend::Mods::currentModDirectory.clear();
    return 0;
}
