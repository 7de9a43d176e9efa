/*
 * Builds a mod's row from the files in its folder. The constructor fetches the pack data and the
 * settings list, creates the sprites and loads the icon, and then lets readPack() replace the
 * default name, description, frame rate and colour. The caption and the icon animation come after
 * that step because they need the final values. A folder without any of these files still gives a
 * row, with the folder name as its caption and a placeholder icon.
 */
#include "states/ModItem.h"

#include "backend/ClientPrefs.h"
#include "backend/DataField.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "lenientjson/LenientJson.h"
#include "lime/system/System.h"
#include "runtime/Access.h"
#include "runtime/Log.h"

namespace states {

ModItem::ModItem(const std::string& folder) : flixel::group::FlxSpriteGroup(0, 0), folder(folder) {
    pack = backend::Mods::getPack(folder);
    readSettings();

    // A single white pixel that the end of the constructor stretches to the row's size; added
    // first so that it lies behind the icon and the text.
    selectBg = runtime::make<flixel::FlxSprite>();
    selectBg->makeGraphic(1, 1, static_cast<int32_t>(0xFFFFFFFF), false, "");
    selectBg->set_alpha(0.8);
    selectBg->visible = false;
    add(selectBg);

    icon = runtime::make<flixel::FlxSprite>(5, 5);
    icon->antialiasing = backend::ClientPrefs::data->antialiasing;
    add(icon);

    text = runtime::make<flixel::text::FlxText>(95, 38, 230, "", 16);
    text->setFormat(runtime::Dynamic(backend::Paths::font("mono.ttf")), 16, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("left"),
                    runtime::Dynamic("outline"), static_cast<int32_t>(0xFF000000), true);
    text->set_borderSize(2);
    // Centres the text on y 38 by its height while it is still empty, so a long name that wraps
    // grows downwards from there.
    text->set_y(text->get_y() - static_cast<int32_t>(text->get_height() / 2));
    add(text);

    bool pixel = false;
    runtime::Ref<flixel::graphics::FlxGraphic> graphic = backend::Paths::cacheBitmap("mods/" + folder + "/pack.png", nullptr, false);
    // pack.png wins; the pixel variant is tried only without it and turns smoothing off for the
    // icon.
    if (!graphic) {
        graphic = backend::Paths::cacheBitmap("mods/" + folder + "/pack-pixel.png", nullptr, false);
        pixel = static_cast<bool>(graphic);
    }
    if (graphic) {
        icon->loadGraphic(runtime::Dynamic(graphic), true, kIconFrame, kIconFrame, false, "");
        if (pixel) icon->antialiasing = false;
    } else {
        icon->loadGraphic(runtime::Dynamic(backend::Paths::image("unknownMod")), true, kIconFrame, kIconFrame, false, "");
    }
    icon->scale().set(0.5, 0.5);
    icon->updateHitbox();

    name = folder;
    readPack();
    text->set_text(name);
    if (graphic) {
        // Integer division counts whole frames: a 300 x 450 sheet gives 2 * 3 = 6. The placeholder
        // skips this block, so totalFrames stays 0 and the menu does not animate it either.
        totalFrames = (graphic->get_width() / kIconFrame) * (graphic->get_height() / kIconFrame);
        std::vector<int32_t> frames;
        for (int32_t i = 0; i < totalFrames; ++i) frames.push_back(i);
        icon->animation().add("icon", frames, iconFps, true, false, false);
        icon->animation().play("icon", false, false, 0);
    }
    // Must come last: the group's size now takes in the icon and the final name.
    selectBg->scale().set(get_width() + 5, get_height() + 5);
    selectBg->updateHitbox();
}

void ModItem::readSettings() {
    const std::string path = "mods/" + folder + "/data/settings.json";
    if (!backend::SafePath::isFile(path)) return;
    try {
        std::optional<std::string> contents = backend::SafePath::readText(path);
        runtime::Dynamic parsed = contents ? lenientjson::LenientJson::parseData(*contents, runtime::Dynamic(path)) : runtime::Dynamic();
        // A JSON value other than an array leaves settings null, which the menu treats as having
        // no settings.
        if (parsed.isArray()) settings = parsed;
    } catch (const std::exception& e) {
        const std::string title = "Mod name: " + backend::Mods::currentModDirectory;
        const std::string message = std::string("An error occurred: ") + e.what();
        lime::system::System::alert(message, title);
        LUMEN_LOG(title + " - " + message);
    }
}

void ModItem::readPack() {
    if (pack.isNull()) return;
    auto field = [this](const char* key) {
        runtime::Dynamic v;
        return runtime::tryGetField(pack, key, v) ? v : runtime::Dynamic();
    };
    if (runtime::Dynamic v = field("name"); !v.isNull()) name = runtime::toString(v);
    if (runtime::Dynamic v = field("description"); !v.isNull()) desc = runtime::toString(v);
    // A value that is present but not a number gives 0, not the default of 10.
    if (runtime::Dynamic v = field("iconFramerate"); !v.isNull()) iconFps = v.isNumber() ? backend::wholeWithin(v.number(), INT32_MIN, INT32_MAX, 0) : 0;
    if (runtime::Dynamic v = field("color"); !v.isNull()) {
        const int32_t defaults[3] = {170, 0, 255};
        runtime::ArrayObj* list = v.arrayPtr();
        uint32_t colour = 0xFF000000;
        for (int i = 0; i < 3; ++i) {
            // Each channel falls back by itself: [200, null, 128] gives 0xFFC80080. A colour that
            // is not a list takes the three defaults, 0xFFAA00FF.
            runtime::Dynamic channel = list ? list->get(i) : runtime::Dynamic();
            const int32_t c = channel.isNumber() ? backend::wholeWithin(channel.number(), 0, 255, defaults[i]) : defaults[i];
            colour |= static_cast<uint32_t>(c) << (16 - 8 * i);
        }
        bgColor = static_cast<int32_t>(colour);
    }
    // Only a real boolean counts; the string "true" leaves mustRestart as it was.
    if (runtime::Dynamic v = field("restart"); v.isBool()) mustRestart = v.boolValue();
}

}  // namespace states

// The strings are the names the members are registered under, separate from the C++ identifiers,
// so renaming a member does not rename its entry here.
LUMEN_CLASS(states::ModItem, "states.ModItem", flixel::group::FlxSpriteGroup) {
    using states::ModItem;
    b.constructor<std::string>();
    b.var<&ModItem::selectBg>("selectBg");
    b.var<&ModItem::icon>("icon");
    b.var<&ModItem::text>("text");
    b.var<&ModItem::totalFrames>("totalFrames");
    b.var<&ModItem::name>("name");
    b.var<&ModItem::desc>("desc");
    b.var<&ModItem::iconFps>("iconFps");
    b.var<&ModItem::bgColor>("bgColor");
    b.var<&ModItem::pack>("pack");
    b.var<&ModItem::folder>("folder");
    b.var<&ModItem::mustRestart>("mustRestart");
    b.var<&ModItem::settings>("settings");
}
