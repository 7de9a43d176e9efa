// A mod's character file (characters/<name>.json) as the play screen builds a character
// from it, with the game's own pictures: then every animation it names is played, and the
// character dances and updates as on a beat.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "objects/Character.h"
#include "runtime/Access.h"
#include "runtime/ValueRings.h"
#include "runtime/Values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("character", [] {
        ScratchFolder::linkAssets();
        std::filesystem::create_directories("mods/characters");
    });
    ScratchFolder::Inside inside(folder);
    std::ofstream("mods/characters/fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto character = runtime::make<objects::Character>(0, 0, "fuzz", size > 0 && (data[0] & 1));
    if (runtime::ArrayObj* animations = character->animationsArray.arrayPtr())
        for (const runtime::Dynamic& animation : animations->items) {
            // The list is the file's own: an entry may be null or no record at all.
            runtime::Dynamic name;
            if (animation.isAnon() && runtime::tryGetField(animation, runtime::Symbol("anim"), name))
                character->playAnim(runtime::toString(name), true);
            character->update(1 / 24.0);
        }
    for (int beat = 0; beat < 4; ++beat) {
        character->dance();
        character->update(0.5);
    }
    character->destroy();
    runtime::emptyReachable(character->animationsArray);
    return 0;
}
