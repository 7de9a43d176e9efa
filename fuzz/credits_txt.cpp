// A mod's credits (data/credits.txt, "name::icon::description::link::colour" lines, a line
// without "::" a title) as the credits screen reads and shows its rows.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "backend/CoolUtil.h"
#include "runtime/Values.h"
#include "states/CreditsState.h"

// Puts the same input in two credits files, loads both into one state without running its create
// step, then parses the colour of each selectable row. Nothing is caught here, so an exception
// that escapes ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the folders are made on the first input and reused by later ones.
    static const ScratchFolder folder("credits", [] {
        std::filesystem::create_directories("mods/data");
        std::filesystem::create_directories("mods/some mod/data");
    });
    ScratchFolder::Inside inside(folder);
    // Truncating matters because the files outlive a run: a shorter input would otherwise keep the
    // tail of the last one.
    for (const char* path : {"mods/data/credits.txt", "mods/some mod/data/credits.txt"})
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto credits = runtime::make<states::CreditsState>();
    credits->pushModCreditsToList(std::nullopt);
    // The name must match the folder created in the setup above.
    credits->pushModCreditsToList(std::string("some mod"));
    for (int32_t row = 0; row < credits->creditsStuff->length(); ++row) {
        if (credits->unselectableCheck(row)) continue;
        const runtime::ArrayObj& texts = *credits->creditsStuff->items[row].arrayPtr();
        // The colour is the fifth field, index 4, so a row with four entries or fewer has none to
        // parse.
        if (texts.items.size() > 4) backend::CoolUtil::colorFromString(runtime::toString(texts.items[4]));
    }
    return 0;
}
