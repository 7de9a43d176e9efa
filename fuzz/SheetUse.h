#pragma once
// What the sheet harnesses share: a fresh picture for each input, so no sheet is found
// cached from an earlier one, and a sprite that plays every frame that was read, the way a
// stage or character shows a sheet.
#include <fstream>
#include <string>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"

class SheetPicture {
public:
    SheetPicture() : graphic(flixel::FlxG::bitmap()->create(64, 64, static_cast<int32_t>(0xFFFFFFFF), true, "fuzz-sheet")) {}
    ~SheetPicture() { flixel::FlxG::bitmap()->remove(graphic); }
    SheetPicture(const SheetPicture&) = delete;
    SheetPicture& operator=(const SheetPicture&) = delete;

    runtime::Ref<flixel::graphics::FlxGraphic> graphic;
};

// The input as a file, as a mod ships it.
inline void writeInput(const char* path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void showEveryFrame(const runtime::Ref<flixel::graphics::frames::FlxFramesCollection>& frames) {
    if (!frames) return;
    auto sprite = runtime::make<flixel::FlxSprite>();
    sprite->set_frames(frames);
    sprite->animation().addByPrefix("all", "", 24, true, false, false);
    sprite->animation().play("all", true, false, 0);
    for (int32_t i = 0; i < frames->get_numFrames() && i < 64; ++i) {
        sprite->update(1 / 24.0);
        sprite->updateHitbox();
    }
    sprite->destroy();
}
