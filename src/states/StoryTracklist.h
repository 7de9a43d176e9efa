#pragma once
// The story menu's track list: the "tracks" picture and under it the week's song names, one a
// line in capitals. The story menu and the week editor's preview of it build the same one.
#include "flixel/FlxState.h"
#include "flixel/text/FlxText.h"
#include "runtime/Dynamic.h"

namespace states {

struct StoryTracklist {
    // Adds the picture at height `y` and the list under it to the screen; returns the list.
    static runtime::Ref<flixel::text::FlxText> add(flixel::FlxState& screen, double y, bool antialiasing);
    // Shows a week's `songs` (rows whose first entry is the song's name; other rows are left
    // out), centred a third of the screen to the left.
    static void show(flixel::text::FlxText& list, const runtime::Dynamic& songs);
};

}  // namespace states
