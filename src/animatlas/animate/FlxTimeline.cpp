/*
 * Searches and edits the ordered layer list of a symbol and works out how many frames it lasts.
 * Lookups by index or name end in `get`; `hide` and `show` reach it through `find`, which also
 * logs a miss. `add` and `remove` change the list in place and must report each write, because
 * `get_totalFrames` returns its kept count until a watched object is written.
 */
#include "animatlas/animate/FlxTimeline.h"

#include <algorithm>

#include "animatlas/animate/FlxSymbol.h"
#include "animatlas/data/Timeline.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/Values.h"

namespace animatlas::animate {

using runtime::Dynamic;

// A null list becomes an empty one, so the other methods can use `_layers` without a check.
FlxTimeline::FlxTimeline(runtime::Ref<runtime::ArrayObj> layers) : _layers(layers ? std::move(layers) : runtime::makeArray()) {}

// Layers may outlive the timeline, so their back pointer must not be left aimed here. A layer that
// has since been given another parent keeps it.
FlxTimeline::~FlxTimeline() {
    if (!_layers) return;
    for (const Dynamic& l : _layers->items)
        if (auto* layer = l.as<FlxLayer>(); layer && layer->_parent == this) layer->_parent = nullptr;
}

runtime::Ref<FlxLayer> FlxTimeline::get(const Dynamic& which) const {
    if (which.isInt()) {
        const int32_t i = which.intValue();
        // The sign is tested before the cast, since -1 as a size_t would be a huge index; one past
        // the end gives null in `layer`.
        return i >= 0 ? layer(static_cast<size_t>(i)) : nullptr;
    }
    // The string "2" is a name here, not a position. When names repeat the lowest index wins, and
    // a layer without a name matches nothing.
    const std::string name = runtime::toString(which);
    for (const Dynamic& l : _layers->items)
        if (auto* found = l.as<FlxLayer>(); found && found->name == name) return found;
    return nullptr;
}

std::vector<std::string> FlxTimeline::getListNames() const {
    std::vector<std::string> names;
    // A nameless layer is listed as "null" rather than left out, so names stay in step with layer
    // indexes.
    for (const Dynamic& l : _layers->items)
        if (auto* found = l.as<FlxLayer>()) names.push_back(found->name.value_or("null"));
    return names;
}

runtime::Ref<FlxLayer> FlxTimeline::add(const Dynamic& which, int32_t index) {
    runtime::Ref<FlxLayer> added(which.as<FlxLayer>());
    if (!added) added = runtime::make<FlxLayer>(which.isNull() ? std::optional<std::string>("null") : runtime::toString(which));
    added->set__parent(this);
    auto& items = _layers->items;
    const int64_t count = static_cast<int64_t>(items.size());
    // With three layers, -1 gives 2 (before the last), -5 gives 0 and 9 gives 3 (the end).
    int64_t at = index < 0 ? std::max<int64_t>(0, count + index) : std::min<int64_t>(index, count);
    // The insert goes straight to `items`, so the write has to be reported by hand or the kept
    // frame count would go stale.
    _layers->noteWrite();
    items.insert(items.begin() + at, Dynamic(added));
    return added;
}

// Takes a name or the layer itself, not an index: a number matches neither branch and ends in the
// error message.
runtime::Ref<FlxLayer> FlxTimeline::remove(const Dynamic& which) {
    runtime::Ref<FlxLayer> found;
    auto& items = _layers->items;
    if (which.isString() || which.isNull()) {
        found = get(which.isNull() ? Dynamic("null") : which);
    } else if (auto* given = which.as<FlxLayer>()) {
        if (std::any_of(items.begin(), items.end(), [&](const Dynamic& l) { return l.as<FlxLayer>() == given; })) found = given;
    }
    if (!found) {
        flixel::FlxG::log()->error("There's no layer called \"" + runtime::toString(which) + "\"!");
        return nullptr;
    }
    // `found` holds its own reference, so the layer survives the erase and reaches the caller
    // detached.
    found->set__parent(nullptr);
    _layers->noteWrite();
    items.erase(std::find_if(items.begin(), items.end(), [&](const Dynamic& l) { return l.as<FlxLayer>() == found.get(); }));
    return found;
}

// The plain pointer returned stays valid only as long as the list still holds the layer.
FlxLayer* FlxTimeline::find(const Dynamic& which, std::string& label) const {
    runtime::Ref<FlxLayer> found = get(which);
    // Messages show the name asked for; for an index they show the name of the layer found, or the
    // index itself on a miss.
    label = which.isString() ? which.stringValue() : found ? found->name.value_or("null") : runtime::toString(which);
    if (!found) flixel::FlxG::log()->error("There's no layer called \"" + label + "\"!");
    return found.get();
}

void FlxTimeline::hide(const Dynamic& which) {
    std::string label;
    FlxLayer* found = find(which, label);
    if (!found) return;
    if (found->visible)
        found->hide();
    else
        flixel::FlxG::log()->error("The layer called \"" + label + "\" is already hidden!");
}

void FlxTimeline::show(const Dynamic& which) {
    std::string label;
    FlxLayer* found = find(which, label);
    if (!found) return;
    if (!found->visible)
        found->show();
    else
        flixel::FlxG::log()->error("The layer called \"" + label + "\" is not hidden!");
}

// The longest layer decides: lengths 10, 24 and 7 give 24, and no layers give 0.
int32_t FlxTimeline::get_totalFrames() const {
    if (totalFramesAt_ == Object::watchedWrites()) return totalFrames_;
    watchWrites();
    _layers->watchWrites();
    int32_t total = 0;
    for (const Dynamic& l : _layers->items)
        if (auto* found = l.as<FlxLayer>()) {
            found->watchKeyframes();
            total = std::max(total, found->get_length());
        }
    totalFrames_ = total;
    // Read after the marking and counting, so that nothing done in those steps passes for a later
    // change.
    totalFramesAt_ = Object::watchedWrites();
    return total;
}

// Gives null without a record or a layer list; an empty list still makes a timeline, with no
// layers.
runtime::Ref<FlxTimeline> FlxTimeline::fromJSON(const Dynamic& record) {
    if (record.isNull()) return nullptr;
    runtime::ArrayObj* layers = data::Timeline::get_L(record).arrayPtr();
    if (!layers) return nullptr;
    auto list = runtime::makeArray();
    for (const Dynamic& l : layers->items) list->items.emplace_back(FlxLayer::fromJSON(l));
    return runtime::make<FlxTimeline>(list);
}

}  // namespace animatlas::animate

// Publishes the members to the runtime by name. `add` without an index puts the layer first.
LUMEN_CLASS(animatlas::animate::FlxTimeline, "animatlas.animate.FlxTimeline", void) {
    using animatlas::animate::FlxTimeline;
    b.constructor<runtime::Ref<runtime::ArrayObj>>({nullptr});
    b.var<&FlxTimeline::_parent>("_parent");
    b.filledVar<&FlxTimeline::_layers>("_layers");
    b.property<&FlxTimeline::get_length>("length");
    b.property<&FlxTimeline::get_totalFrames>("totalFrames");
    b.method<&FlxTimeline::get>("get");
    b.method<&FlxTimeline::add>("add", {0});
    b.method<&FlxTimeline::hide>("hide");
    b.method<&FlxTimeline::show>("show");
    b.method<&FlxTimeline::remove>("remove");
    b.method<&FlxTimeline::getList>("getList");
    b.method<&FlxTimeline::getListNames>("getListNames");
    b.method<&FlxTimeline::get_length>("get_length");
    b.method<&FlxTimeline::get_totalFrames>("get_totalFrames");
    b.staticMethod<&FlxTimeline::fromJSON>("fromJSON");
}
