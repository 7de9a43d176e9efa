#pragma once
// One row of the mods manager: the mod's icon at half size and its name, from the folder's
// pack.json, pack.png (or pack-pixel.png) and data/settings.json.
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

namespace states {

class ModItem : public flixel::group::FlxSpriteGroup {
    LUMEN_OBJECT(ModItem)
    explicit ModItem(const std::string& folder);

    runtime::Ref<flixel::FlxSprite> selectBg;
    runtime::Ref<flixel::FlxSprite> icon;
    runtime::Ref<flixel::text::FlxText> text;
    int32_t totalFrames = 0;  // 150 x 150 frames in the icon sheet; 0 without an icon of the mod
    std::string name = "Unknown Mod";
    std::string desc = "No description provided.";
    int32_t iconFps = 10;
    int32_t bgColor = static_cast<int32_t>(0xFF665AFF);
    runtime::Dynamic pack;
    std::string folder = "unknownMod";
    bool mustRestart = false;
    runtime::Dynamic settings;  // the parsed settings list, or null

    static constexpr int32_t kIconFrame = 150;

private:
    void readSettings();
    void readPack();
};

}  // namespace states
