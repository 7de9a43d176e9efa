// The text lists a mod may bring, each merged with the game's own: the title's intro lines
// ("first--second"), the character and stage lists of the editors, and the note skin and
// splash lists of the options, whose names are checked before they become paths.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "backend/Mods.h"
#include "options/VisualsUISubState.h"
#include "states/TitleState.h"

namespace {

constexpr const char* kLists[] = {"data/introText.txt", "data/characterList.txt", "data/stageList.txt", "images/noteSkins/list.txt",
                                  "images/noteSplashes/list.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("textlists", [] {
        ScratchFolder::linkAssets();
        for (const char* dir : {"mods/data", "mods/images/noteSkins", "mods/images/noteSplashes"}) std::filesystem::create_directories(dir);
    });
    ScratchFolder::Inside inside(folder);
    for (const char* list : kLists)
        std::ofstream(std::string("mods/") + list, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    runtime::make<states::TitleState>()->getIntroTextShit();
    backend::Mods::mergeAllTextsNamed("data/characterList.txt", std::string("assets/shared/"));
    backend::Mods::mergeAllTextsNamed("data/stageList.txt", std::string("assets/shared/"), true);
    options::VisualsUISubState::skinChoices("images/noteSkins/list.txt");
    options::VisualsUISubState::skinChoices("images/noteSplashes/list.txt");
    return 0;
}
