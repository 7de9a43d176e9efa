/*
 * Keeps a recording of the pieces each frame of one symbol drew, and drops recordings that may be
 * out of date. An entry comes from `at`, is filled by `add` in drawing order and closed by
 * `finish`, which alone marks it `kept`. The `writes_` counter ties all entries to one state of
 * the watched objects.
 */
#include "animatlas/display/DrawnLimbs.h"

#include "animatlas/animate/FlxSymbol.h"

namespace animatlas::display {

DrawnLimbs::Frame& DrawnLimbs::at(const Source& source, int32_t frame) {
    if (!(source == source_) || writes_ != runtime::Object::watchedWrites()) {
        clear();
        source_ = source;
        symbol_ = source.symbol;
        sheet_ = source.sheet;
        writes_ = runtime::Object::watchedWrites();
    }
    return frames_[frame];
}

// A colour is compared only with the last one stored, so pieces coloured A, A, B, A give three
// colours and the places 0, 0, 1, 2.
void DrawnLimbs::add(Frame& frame, runtime::Ref<flixel::graphics::frames::FlxFrame> limb, const openfl::geom::Matrix& matrix,
                     const openfl::geom::ColorTransform& colour) {
    const auto same = [&](const openfl::geom::ColorTransform& c) {
        return c.redMultiplier == colour.redMultiplier && c.greenMultiplier == colour.greenMultiplier && c.blueMultiplier == colour.blueMultiplier &&
               c.alphaMultiplier == colour.alphaMultiplier && c.redOffset == colour.redOffset && c.greenOffset == colour.greenOffset &&
               c.blueOffset == colour.blueOffset && c.alphaOffset == colour.alphaOffset;
    };
    if (frame.colours.empty() || !same(frame.colours.back())) frame.colours.push_back(colour);
    frame.limbs.push_back({std::move(limb), matrix, static_cast<uint32_t>(frame.colours.size() - 1)});
}

void DrawnLimbs::finish(Frame& frame) {
    // The walk itself may have written a watched object: only what it just made is sure to be right.
    if (writes_ != runtime::Object::watchedWrites()) {
        dropAllBut(&frame);
        writes_ = runtime::Object::watchedWrites();
    }
    // The frame itself counts as one, so frames that draw nothing still use up the budget: 20
    // pieces cost 21.
    const size_t size = frame.limbs.size() + 1;
    if (size_ + size > kMaxLimbs) dropAllBut(&frame);
    if (frame.refused || size > kMaxLimbs) {
        frame.limbs = {};
        frame.colours = {};
        frame.refused = true;
        size_ += 1;
        return;
    }
    frame.kept = true;
    size_ += size;
}

// The kept entry stays where it is in the map, so the caller's reference to it remains valid.
void DrawnLimbs::dropAllBut(const Frame* keep) {
    for (auto it = frames_.begin(); it != frames_.end();)
        it = &it->second == keep ? std::next(it) : frames_.erase(it);
    size_ = 0;
}

void DrawnLimbs::clear() {
    frames_.clear();
    size_ = 0;
    symbol_ = nullptr;
    sheet_ = nullptr;
    source_ = {};
}

}  // namespace animatlas::display
