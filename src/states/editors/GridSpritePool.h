#pragma once
// The chart editor's note sprites of one grid, offered to the next one. A chart note's sprite
// looks the same for every note of its colour and type, and a hold's bar for every hold of
// its height, so a section change moves and retimes the sprites it has instead of making new
// ones (making a note loads its skin, animations and palette). Events and labels are never
// pooled. The pool owns what it holds until it is asked for it; what nobody asked for is
// destroyed with the pool.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flixel/FlxSprite.h"
#include "objects/Note.h"

namespace states::editors {

class GridSpritePool {
public:
    GridSpritePool() = default;
    GridSpritePool(const GridSpritePool&) = delete;
    GridSpritePool& operator=(const GridSpritePool&) = delete;
    ~GridSpritePool();

    // Keeps `member` of a notes group when it is a live chart note; false leaves it to the caller.
    bool offerNote(const runtime::Ref<flixel::FlxBasic>& member);
    // Keeps `member` of a holds group when it is a live hold bar; false leaves it to the caller.
    bool offerHoldBar(const runtime::Ref<flixel::FlxBasic>& member);

    // A note of that colour and type at `time`, in the state a new one starts in; null when
    // none is left.
    runtime::Ref<objects::Note> note(int32_t colour, const std::optional<std::string>& type, double time);
    // A hold bar of that height; null when none is left.
    runtime::Ref<flixel::FlxSprite> holdBar(int32_t height);

private:
    using Look = std::pair<int32_t, std::optional<std::string>>;
    std::map<Look, std::vector<runtime::Ref<objects::Note>>> notes_;
    std::map<int32_t, std::vector<runtime::Ref<flixel::FlxSprite>>> holdBars_;
};

}  // namespace states::editors
