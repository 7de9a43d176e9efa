// Note splash configurations are text files shipped with skins and mods: any text must
// parse without a crash, and a splash set up with whatever came out must not index past
// its offsets.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "objects/NoteSplash.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("splash", [] { std::filesystem::create_directories("mods/images/noteSplashes"); });
    ScratchFolder::Inside inside(folder);
    std::ofstream("mods/images/noteSplashes/fuzz.txt", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    objects::NoteSplash::configs->clear();
    objects::NoteSplash::precacheConfig("noteSplashes/fuzz");
    static runtime::Ref<objects::NoteSplash> splash = runtime::make<objects::NoteSplash>();
    splash->_textureLoaded = "noteSplashes/fuzz";
    splash->_configLoaded = "noteSplashes/fuzz";
    splash->maxAnims = 3;
    for (int lane = 0; lane < 4; ++lane) splash->setupNoteSplash(0, 0, lane);
    return 0;
}
