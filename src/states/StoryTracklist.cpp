/*
 * Builds the story menu's track list in two steps: add() creates the sprites once, and show()
 * refills the returned text for each week.
 */
#include "states/StoryTracklist.h"

#include <algorithm>
#include <cctype>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace states {

using flixel::FlxG;

runtime::Ref<flixel::text::FlxText> StoryTracklist::add(flixel::FlxState& screen, double y, bool antialiasing) {
    auto tracks = runtime::make<flixel::FlxSprite>(FlxG::width * 0.07, y);
    tracks->loadGraphic(runtime::Dynamic(backend::Paths::image("Menu_Tracks")), false, 0, 0, false, "");
    tracks->antialiasing = antialiasing;
    screen.add(tracks);
    auto list = runtime::make<flixel::text::FlxText>(FlxG::width * 0.05, tracks->get_y() + 60, 0, "", 32);
    list->set_alignment("center");
    list->set_font(backend::Paths::font("mono.ttf"));
    list->set_color(static_cast<int32_t>(0xFFE55777));
    screen.add(list);
    return list;
}

void StoryTracklist::show(flixel::text::FlxText& list, const runtime::Dynamic& songs) {
    std::string lines;
    // Songs that are no array leave the text empty.
    if (const runtime::ArrayObj* rows = songs.arrayPtr())
        for (const runtime::Dynamic& row : rows->items)
            if (const runtime::ArrayObj* entry = row.arrayPtr()) {
                const runtime::Dynamic name = entry->get(0);
                if (!name.isNull()) lines += runtime::toString(name);
                // The line break comes even for a null name, so that row stays as a blank line.
                lines += "\n";
            }
    std::transform(lines.begin(), lines.end(), lines.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    list.set_text(lines);
    // Measured after set_text(), since the width depends on the new text. On a 1280 wide screen a
    // list 200 wide lands at 540 - 448 = 92.
    list.set_x((FlxG::width - list.get_width()) / 2 - FlxG::width * 0.35);
}

}  // namespace states
