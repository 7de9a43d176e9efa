/*
 * Decides whether a parsed animation is small enough to load, and gives the first reason it isn't.
 * Names are indexed first, then the records are read once into a bare tree of symbol indices, with
 * counts and frame numbers checked on the way. The frame rate follows, and last that tree is
 * walked to bound the elements a single frame can reach through nesting. Each stage runs only
 * while no fault is set, since a refused read leaves the tree partly filled.
 */
#include "animatlas/data/AtlasLimits.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "animatlas/data/AnimAtlas.h"
#include "animatlas/data/Element.h"
#include "animatlas/data/Frame.h"
#include "animatlas/data/Layers.h"
#include "animatlas/data/MetaData.h"
#include "animatlas/data/SymbolData.h"
#include "animatlas/data/SymbolDictionary.h"
#include "animatlas/data/SymbolInstance.h"
#include "animatlas/data/Timeline.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace animatlas::data {

namespace {

using runtime::Dynamic;

// Stands in for an absent list, so callers can loop over a reference without a null test.
const runtime::ArrayItems kNone;

const runtime::ArrayItems& itemsOf(const Dynamic& list) {
    const runtime::ArrayObj* a = list.arrayPtr();
    return a ? a->items : kNone;
}

// A symbol as a frame of it is walked: for each layer, for each keyframe, the symbol each
// element names (-1 for a piece of the sprite map or a symbol the atlas lacks).
using Keyframe = std::vector<int32_t>;
using Layer = std::vector<Keyframe>;
using Shape = std::vector<Layer>;

// The constructor does the whole check; afterwards only the fault is of interest.
class Check {
public:
    explicit Check(const Dynamic& animation) {
        std::vector<Dynamic> symbols{AnimAtlas::get_AN(animation)};
        for (const Dynamic& s : itemsOf(SymbolDictionary::get_S(AnimAtlas::get_SD(animation)))) symbols.push_back(s);
        // An unnamed symbol is entered as "null", the same fallback used when an element's symbol
        // name is looked up, so the two match.
        for (const Dynamic& s : symbols) names_.push_back(SymbolData::get_SN(s).value_or("null"));
        // A later symbol of the same name replaces an earlier one, as the player's dictionary does.
        for (size_t i = 0; i < symbols.size(); ++i) index_[names_[i]] = static_cast<int32_t>(i);
        shapes_.resize(symbols.size());
        // The name index must be complete by now, because an element may name a symbol that stands
        // later in the list.
        for (size_t i = 0; i < symbols.size() && !fault; ++i) read(symbols[i], shapes_[i]);
        if (!fault) checkFrameRate(MetaData::get_FRT(AnimAtlas::get_MD(animation)));
        if (!fault) checkWalks();
    }

    // Empty while everything passes. Callers return as soon as it is set, so the first reason is
    // the one reported.
    std::optional<std::string> fault;

private:
    void fail(std::string why) { fault = "the animation's " + std::move(why); }

    void checkFrameRate(double rate) {
        if (rate > AtlasLimits::kMaxFrameRate)
            fail("frame rate (\"FRT\") is " + runtime::toString(Dynamic(rate)) + " frames a second, more than " +
                 std::to_string(static_cast<int>(AtlasLimits::kMaxFrameRate)));
    }

    // Any symbol may be played, so each is walked from the top; the first in the file that
    // walks too many is named.
    void checkWalks() {
        // One row of 66 cells per symbol, indexed by depth, with -1 for not yet computed: symbol 2
        // at depth 3 is cell 2 * 66 + 3 = 135.
        memo_.assign(shapes_.size() * (AtlasLimits::kMaxDepth + 2), -1);
        for (size_t i = 0; i < shapes_.size(); ++i)
            if (index_[names_[i]] == static_cast<int32_t>(i) && walked(static_cast<int32_t>(i), 1) > AtlasLimits::kMaxElementsPerFrame)
                return fail("symbol \"" + names_[i] + "\" walks more than " + std::to_string(AtlasLimits::kMaxElementsPerFrame) +
                            " elements a frame, counting those of the symbols it nests");
    }

    // The count runs across all symbols: record 200000 passes, the next sets the fault, and the
    // caller must then stop.
    bool counted() {
        if (++records_ <= AtlasLimits::kMaxRecords) return true;
        fail("symbols, layers, keyframes and elements number more than " + std::to_string(AtlasLimits::kMaxRecords));
        return false;
    }

    // Checks a frame number read from the file; `what` says where it stands, when it is refused.
    template <class Where>
    bool frameNumberFits(int32_t value, const Where& what) {
        // Both ends are inclusive. The place is passed as a callable, so its text is built only
        // for a refusal.
        if (value >= -AtlasLimits::kMaxFrames && value <= AtlasLimits::kMaxFrames) return true;
        fail(what() + " is " + std::to_string(value) + ", beyond " + std::to_string(AtlasLimits::kMaxFrames) + " frames");
        return false;
    }

    // Fills the shape in file order and returns at the first fault.
    void read(const Dynamic& symbol, Shape& shape) {
        const std::string name = "symbol \"" + SymbolData::get_SN(symbol).value_or("null") + "\"";
        if (!counted()) return;
        for (const Dynamic& layer : itemsOf(Timeline::get_L(SymbolData::get_TL(symbol)))) {
            if (!counted()) return;
            const std::string layerName = name + ", layer \"" + Layers::get_LN(layer).value_or("null") + "\"";
            const runtime::ArrayItems& frames = itemsOf(Layers::get_FR(layer));
            // Tested before any keyframe of the layer is stored.
            if (static_cast<int64_t>(frames.size()) > AtlasLimits::kMaxKeyframesPerLayer)
                return fail(layerName + " holds " + std::to_string(frames.size()) + " keyframes, more than " +
                            std::to_string(AtlasLimits::kMaxKeyframesPerLayer));
            Layer& keys = shape.emplace_back();
            for (size_t k = 0; k < frames.size(); ++k) {
                const auto where = [&] { return layerName + ", keyframe " + std::to_string(k + 1); };
                if (!counted() || !frameNumberFits(Frame::get_I(frames[k]), [&] { return where() + ": its index (\"I\")"; }) ||
                    !frameNumberFits(Frame::get_DU(frames[k]), [&] { return where() + ": its duration (\"DU\")"; }))
                    return;
                Keyframe& children = keys.emplace_back();
                const runtime::ArrayItems& elements = itemsOf(Frame::get_E(frames[k]));
                for (size_t e = 0; e < elements.size(); ++e) {
                    if (!counted()) return;
                    const Dynamic instance = Element::get_SI(elements[e]);
                    const auto firstFrame = [&] { return where() + ", element " + std::to_string(e + 1) + ": its first frame (\"FF\")"; };
                    if (!instance.isNull() && !frameNumberFits(SymbolInstance::get_FF(instance), firstFrame)) return;
                    // An element without an instance never reaches the lookup and becomes -1,
                    // which later counts as one element with nothing beneath it.
                    const auto found = instance.isNull() ? index_.end() : index_.find(SymbolInstance::get_SN(instance).value_or("null"));
                    children.push_back(found == index_.end() ? -1 : found->second);
                }
            }
        }
    }

    // The elements a frame of the symbol walks when its own elements stand at `depth`; the
    // draw goes no deeper than kMaxDepth. Sums stop just past the limit.
    int64_t walked(int32_t symbol, int32_t depth) {
        if (depth > AtlasLimits::kMaxDepth) return 0;
        // Depth is part of the key because the cut-off makes the result depend on it: a symbol
        // holding just itself counts 64 from depth 1 but 1 from depth 64. The reference survives
        // the recursion, as the table is not resized during the walk.
        int64_t& known = memo_[static_cast<size_t>(symbol) * (AtlasLimits::kMaxDepth + 2) + depth];
        if (known >= 0) return known;
        // One past the limit is enough to fail the test and keeps the sums from overflowing. With
        // 30 elements on each of three nested levels the counts are 30, then 30 * 31 = 930, then
        // 30 * 931 = 27930, which is held at 10001.
        constexpr int64_t cap = AtlasLimits::kMaxElementsPerFrame + 1;
        int64_t total = 0;
        for (const Layer& layer : shapes_[symbol]) {
            // A layer shows one keyframe at a time, so its largest counts, and layers add up:
            // keyframes of 2 and 5 beside a layer of 4 give 9, even if those two never coincide.
            int64_t most = 0;
            for (const Keyframe& key : layer) {
                int64_t sum = 0;
                for (int32_t child : key) sum = std::min(cap, sum + 1 + (child < 0 ? 0 : walked(child, depth + 1)));
                most = std::max(most, sum);
            }
            total = std::min(cap, total + most);
        }
        return known = total;
    }

    std::vector<std::string> names_;
    std::unordered_map<std::string, int32_t> index_;
    // Parallel to the names: the same index means the same symbol in both, and in the rows of the
    // memo table.
    std::vector<Shape> shapes_;
    std::vector<int64_t> memo_;
    int64_t records_ = 0;
};

}  // namespace

std::optional<std::string> AtlasLimits::animationFault(const Dynamic& animation) { return Check(animation).fault; }

}  // namespace animatlas::data
