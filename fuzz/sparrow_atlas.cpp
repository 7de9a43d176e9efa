// Sparrow XML sheets as characters, stages and menus load them: through the framework's
// reader and the atlas player's, then shown frame by frame. A bad sheet gives null or an
// error; nothing may crash or take memory out of proportion to the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "ScratchFolder.h"
#include "SheetUse.h"
#include "animatlas/frames/AtlasSpriteFrames.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "runtime/ScriptException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("sparrow", [] { std::filesystem::create_directories("mods/images"); });
    ScratchFolder::Inside inside(folder);
    writeInput("mods/images/sheet.xml", data, size);
    SheetPicture picture;
    const runtime::Dynamic path("mods/images/sheet.xml");
    showEveryFrame(flixel::graphics::frames::FlxAtlasFrames::fromSparrow(runtime::Dynamic(picture.graphic), path));
    try {
        showEveryFrame(animatlas::frames::AtlasSpriteFrames::fromSparrow(path, runtime::Dynamic(picture.graphic)));
    } catch (const runtime::ScriptException&) {
    }
    return 0;
}
