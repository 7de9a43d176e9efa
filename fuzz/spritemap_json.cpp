// Sprite-map JSON: a page of an animation atlas (ATLAS.SPRITES) and the texture-packer
// sheets of the same shape ("frames" as a hash or an array), read and shown frame by frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "SheetUse.h"
#include "animatlas/AtlasSprite.h"
#include "animatlas/frames/AtlasSpriteFrames.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "runtime/JsonReader.h"
#include "runtime/ScriptException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("spritemap", [] { std::filesystem::create_directories("mods/images"); });
    ScratchFolder::Inside inside(folder);
    writeInput("mods/images/spritemap1.json", data, size);
    SheetPicture picture;
    const runtime::Dynamic image(picture.graphic);
    for (bool durations : {false, true})
        showEveryFrame(flixel::graphics::frames::FlxAtlasFrames::fromTexturePackerJson(image, runtime::Dynamic("mods/images/spritemap1.json"), durations));
    runtime::Dynamic page;
    try {
        page = runtime::parseJson(animatlas::AtlasSprite::_removeBOM(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const runtime::ScriptException&) {
        return 0;
    }
    try {
        showEveryFrame(animatlas::frames::AtlasSpriteFrames::fromAnimateAtlas(page, image));
    } catch (const runtime::ScriptException&) {
    }
    return 0;
}
