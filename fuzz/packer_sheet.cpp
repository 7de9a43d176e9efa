// Sprite-sheet packer text ("name = x y w h" lines) as a mod ships it, read and shown frame
// by frame: any text gives frames or none, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "ScratchFolder.h"
#include "SheetUse.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("packer", [] { std::filesystem::create_directories("mods/images"); });
    ScratchFolder::Inside inside(folder);
    writeInput("mods/images/sheet.txt", data, size);
    SheetPicture picture;
    showEveryFrame(flixel::graphics::frames::FlxAtlasFrames::fromSpriteSheetPacker(runtime::Dynamic(picture.graphic),
                                                                                   runtime::Dynamic("mods/images/sheet.txt")));
    return 0;
}
