#pragma once
// The character editor driven as a user drives it (EditorFixture.h), and small readers of
// its state.
#include <algorithm>
#include <vector>

#include "flixel/FlxG.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"
#include "states/editors/EditorFixture.h"

namespace chareditor {

using runtime::Dynamic;
using states::editors::CharacterEditorState;
using states::play::field;

class CharacterEditorTest : public editorfixture::EditorTest {
protected:
    CharacterEditorState& open(const std::string& name, bool goToPlayState = false) {
        return start(runtime::make<CharacterEditorState>(name, goToPlayState));
    }
    CharacterEditorState& editor() { return *dynamic_cast<CharacterEditorState*>(flixel::FlxG::state().get()); }
    std::vector<std::string> animNames() {
        std::vector<std::string> out;
        for (const Dynamic& record : editor().anims->items) out.push_back(runtime::toString(field(record, "anim")));
        return out;
    }
    Dynamic record(const std::string& anim) {
        for (const Dynamic& r : editor().anims->items)
            if (runtime::toString(field(r, "anim")) == anim) return r;
        return {};
    }
    std::string line(int i) { return dynamic_cast<flixel::text::FlxText*>(editor().animsTxtGroup->members[i].get())->get_text(); }
};

// The bounding box of the pixels that differ between two frames.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
inline Box changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    Box box;
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF)) continue;
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y), box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
    }
    return box;
}

}  // namespace chareditor
