#pragma once
// The pieces of the sprite map that one symbol drew at each of its frames, in drawing order,
// each with its matrix and colour transform relative to the symbol: a frame drawn before is
// drawn again from this list instead of walking the symbol tree.
//
// A list holds while nothing it was made from changed: the symbol, the dictionary that names
// the nested symbols (by its version), the sprite's frames, and every object of the tree the
// walk read. The walk marks those (Object::watchWrites), so a write to any of them, by a
// script or by the tree's own setters, moves Object::watchedWrites() on and every list goes.
// A frame that draws a button, a cached bitmap or filters is not kept: those draw off-screen
// or answer the mouse, so such a frame is walked each time.
//
// The lists hold at most kMaxLimbs pieces and frames together; past that only the newest
// frame stays. The owner holds the lists; a list holds its pieces' frames.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "flixel/graphics/frames/FlxFrame.h"
#include "openfl/geom/ColorTransform.h"
#include "openfl/geom/Matrix.h"
#include "runtime/MapObj.h"

namespace animatlas::animate {
class FlxSymbol;
}

namespace animatlas::display {

class DrawnLimbs {
public:
    struct Limb {
        runtime::Ref<flixel::graphics::frames::FlxFrame> frame;
        openfl::geom::Matrix matrix;
        uint32_t colour = 0;  // its place in the frame's colours
    };
    struct Frame {
        std::vector<Limb> limbs;
        std::vector<openfl::geom::ColorTransform> colours;  // neighbours with one colour share it
        bool kept = false;     // `limbs` are what the frame draws
        bool refused = false;  // the frame draws something that is not kept
    };
    // What the lists were made from, besides the watched objects.
    struct Source {
        animate::FlxSymbol* symbol = nullptr;
        const runtime::MapObj* dictionary = nullptr;
        uint64_t dictionaryVersion = 0;
        runtime::Object* sheet = nullptr;  // the sprite's frames
        bool topLevel = false;
        bool operator==(const Source&) const = default;
    };

    static constexpr size_t kMaxLimbs = 8192;

    // The entry of a frame of `source`, after dropping every list when the source or a
    // watched object changed.
    Frame& at(const Source& source, int32_t frame);
    // A piece that the frame being recorded draws.
    static void add(Frame& frame, runtime::Ref<flixel::graphics::frames::FlxFrame> limb, const openfl::geom::Matrix& matrix,
                    const openfl::geom::ColorTransform& colour);
    // The frame is recorded: it is kept, unless it was refused or is past the budget.
    void finish(Frame& frame);
    void clear();

private:
    void dropAllBut(const Frame* keep);

    Source source_;
    // The source's symbol and frames, held so that their addresses name no others.
    runtime::Ref<animate::FlxSymbol> symbol_;
    runtime::Ref<runtime::Object> sheet_;
    uint64_t writes_ = 0;                      // Object::watchedWrites() when the lists were last right
    std::unordered_map<int32_t, Frame> frames_;
    size_t size_ = 0;  // pieces and frames kept
};

}  // namespace animatlas::display
