/*
 * Keeps one layer's keyframes ordered by index and finds the one for a given frame. Adding a
 * keyframe splits, stretches or replaces the one it lands on, and the length is read from the last
 * keyframe, so lookups and edits alike depend on that order. Lookup has two forms that must agree:
 * at searches from the front, while _setCurFrame moves a cursor from where it stands. A clipped
 * layer also switches the _renderable flag of the mask directly above it.
 */
#include "animatlas/animate/FlxLayer.h"

#include <algorithm>
#include <cstdlib>

#include "animatlas/animate/FlxTimeline.h"
#include "animatlas/data/Layers.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Values.h"

namespace animatlas::animate {

using runtime::Dynamic;
using Kind = data::LayerType::Kind;

FlxLayer::FlxLayer(std::optional<std::string> layerName, runtime::Ref<runtime::ArrayObj> keyframes) : FlxObject() {
    _renderable = true;
    name = std::move(layerName);
    setType({});
    _keyframes = keyframes ? std::move(keyframes) : runtime::makeArray();
    visible = true;
    _labels = runtime::makeMap(runtime::MapObj::Flavor::String);
    _filterMatrix = runtime::make<flixel::math::FlxMatrix>();
}

// Keyframes held elsewhere may outlive the layer, so their uncounted back pointer is cleared, but
// only where it still points here.
FlxLayer::~FlxLayer() {
    if (!_keyframes) return;
    for (const Dynamic& k : _keyframes->items)
        if (auto* key = k.as<FlxKeyFrame>(); key && key->_parent == this) key->_parent = nullptr;
}

FlxLayer* FlxLayer::maskAbove() const {
    if (!_parent) return nullptr;
    const runtime::ArrayObj& layers = *_parent->getList();
    for (size_t i = 1; i < layers.items.size(); ++i)
        if (layers.items[i].as<FlxLayer>() == this) {
            auto* above = layers.items[i - 1].as<FlxLayer>();
            return above && above->type.kind == Kind::Clipper ? above : nullptr;
        }
    return nullptr;
}

// With mask set, a lookup in a clipped layer also stops the mask above it from being drawn, until
// setType changes this layer's type. A string is a label even if it holds digits, and null means
// frame 0.
runtime::Ref<FlxKeyFrame> FlxLayer::_get(const Dynamic& frame, bool mask) {
    if (mask && type.kind == Kind::Clipped)
        if (FlxLayer* above = maskAbove()) above->_renderable = false;
    if (frame.isString()) {
        const Dynamic found = _labels->get(frame);
        return runtime::Ref<FlxKeyFrame>(found.as<FlxKeyFrame>());
    }
    return at(frame.isNull() ? 0 : runtime::toInt(frame));
}

// Returns the first keyframe that ends after the frame. With spans 0 to 4 and 5 to 9, frame 5
// skips the first, whose end is 5, and gives the second. A negative frame gives the first
// keyframe, and a frame equal to the length gives null.
FlxKeyFrame* FlxLayer::at(int32_t frame) const {
    if (frame > get_length()) return nullptr;
    for (const Dynamic& k : _keyframes->items)
        if (auto* key = k.as<FlxKeyFrame>(); key && key->end() > frame) return key;
    return nullptr;
}

// Walks from the cursor's present place, so single steps in playback stay cheap. An empty layer or
// a frame at or past the length leaves the cursor null.
void FlxLayer::_setCurFrame(int32_t frame) {
    const int32_t length = get_length();
    if (length == 0 || frame > length) {
        _currFrame = nullptr;
        return;
    }
    if (_currFrame && _currFrame->index <= frame && frame < _currFrame->end()) return;
    const auto& items = _keyframes->items;
    auto where = _currFrame ? std::find_if(items.begin(), items.end(), [&](const Dynamic& k) { return k.as<FlxKeyFrame>() == _currFrame.get(); })
                            : items.end();
    // No cursor, or a cursor that was removed from the list: look the frame up afresh.
    if (where == items.end()) {
        _currFrame = at(frame);
        return;
    }
    size_t i = static_cast<size_t>(where - items.begin());
    FlxKeyFrame* found = nullptr;
    if (frame >= _currFrame->end()) {
        for (; i < items.size(); ++i) {
            found = items[i].as<FlxKeyFrame>();
            if (!found || found->end() > frame) break;
            found = nullptr;
        }
    } else {
        // The decrement sits in the test because j is unsigned. With spans 0 to 2 and 5 to 7 and
        // the cursor on the second, frame 4 passes index 5, stops at index 0, sees that this one
        // ends at 3 and takes the second again.
        for (size_t j = i + 1; j-- > 0;) {
            found = items[j].as<FlxKeyFrame>();
            if (!found || found->index <= frame) {
                // A frame in a gap that a removal left shows the keyframe after the gap, as
                // the lookup afresh finds it: what is drawn does not depend on the cursor.
                if (found && found->end() <= frame) found = j + 1 < items.size() ? items[j + 1].as<FlxKeyFrame>() : nullptr;
                break;
            }
            // A frame before every keyframe (below 0) shows the first, as the lookup afresh does.
            found = j == 0 ? items[0].as<FlxKeyFrame>() : nullptr;
        }
    }
    _currFrame = found;
}

void FlxLayer::watchKeyframes() const {
    watchWrites();
    _keyframes->watchWrites();
    for (const Dynamic& k : _keyframes->items)
        if (auto* key = k.as<FlxKeyFrame>()) key->watchWrites();
}

// Durations are written to the fields, not through the setters, because this method works out the
// spans itself; _parent is set last.
runtime::Ref<FlxKeyFrame> FlxLayer::add(runtime::Ref<FlxKeyFrame> keyframe) {
    if (!keyframe) return nullptr;
    _keyframes->noteWrite();
    const int32_t target = keyframe->index;
    if (keyframe->name) _labels->set(Dynamic(*keyframe->name), Dynamic(keyframe));
    auto& items = _keyframes->items;
    const int32_t length = get_length();
    runtime::Ref<FlxKeyFrame> found;
    if (length == 0) {
        // The first keyframe of an empty layer splits a one-frame filler that covers frame 0.
        found = runtime::make<FlxKeyFrame>(0);
        items.push_back(Dynamic(found));
    } else {
        found = at(std::clamp(target, 0, length - 1));
    }
    auto position = std::find_if(items.begin(), items.end(), [&](const Dynamic& k) { return k.as<FlxKeyFrame>() == found.get(); });
    // A target before the start of the keyframe it lands in (below 0, or in a gap that a
    // removal left) goes before that keyframe, so the list stays ordered.
    if (!found || position == items.end() || target < found->index) {
        auto before = std::find_if(items.begin(), items.end(), [&](const Dynamic& k) {
            auto* key = k.as<FlxKeyFrame>();
            return key && key->index > target;
        });
        items.insert(before, Dynamic(keyframe));
    } else if (target == found->index) {
        // The new keyframe takes over the span it replaces: durations 1 and 10 give 1 - 1 + 10 =
        // 10. Over the one-frame filler it keeps its own duration.
        keyframe->duration = std::max(1, keyframe->duration - 1 + found->duration);
        *position = Dynamic(keyframe);
        found->destroy();
    } else {
        // A keyframe of duration 1 put at 4 into a span of 10 from 0 cuts that span to 4 and gets
        // 1 + (10 - 4 - 1) = 6, so both still cover 10 frames. A target past the end stretches the
        // last keyframe up to it instead.
        const int32_t distance = std::abs(target - found->index);
        const int32_t old = found->duration;
        found->duration = std::max(1, distance);
        keyframe->duration = std::max(1, keyframe->duration + std::max(0, old - distance - 1));
        items.insert(position + 1, Dynamic(keyframe));
    }
    keyframe->_parent = this;
    return keyframe;
}

// A keyframe object is taken out whole, which can leave a gap, and is returned even if the list
// does not hold it. A number shortens the keyframe found there by one frame, or takes it out when
// its duration is below 2.
runtime::Ref<FlxKeyFrame> FlxLayer::remove(const Dynamic& frame) {
    _keyframes->noteWrite();
    auto& items = _keyframes->items;
    if (auto* key = frame.as<FlxKeyFrame>()) {
        auto at = std::find_if(items.begin(), items.end(), [&](const Dynamic& k) { return k.as<FlxKeyFrame>() == key; });
        runtime::Ref<FlxKeyFrame> removed(key);
        if (at != items.end()) items.erase(at);
        return removed;
    }
    const int32_t f = frame.isNull() ? 0 : runtime::toInt(frame);
    if (f >= get_length()) return nullptr;
    runtime::Ref<FlxKeyFrame> key(at(f));
    if (!key) return nullptr;
    if (key->duration < 2) {
        auto where = std::find_if(items.begin(), items.end(), [&](const Dynamic& k) { return k.as<FlxKeyFrame>() == key.get(); });
        if (where != items.end()) items.erase(where);
    } else {
        key->set_duration(key->duration - 1);
    }
    return key;
}

// Without a value, an unnamed layer is numbered by the timeline's length, or 1 outside a timeline.
// An empty result leaves the present name as it is.
void FlxLayer::rename(std::optional<std::string> value) {
    std::string next = value.value_or("");
    if (next.empty() && (!name || name->empty()))
        next = "Layer " + std::to_string(_parent ? _parent->get_length() : 1);
    if (_parent && _parent->get(Dynamic(next))) next += " copy";
    if (!next.empty()) name = next;
}

// The end of the last keyframe, not a sum of durations, so gaps count as well.
int32_t FlxLayer::get_length() const {
    if (_keyframes->items.empty()) return 0;
    auto* last = _keyframes->items.back().as<FlxKeyFrame>();
    return last ? last->end() : 0;
}

void FlxLayer::setType(data::LayerType value) {
    noteWrite();
    // Must come before the type changes: it undoes what _get did to the mask while this layer was
    // clipped.
    if (type.kind == Kind::Clipped)
        if (FlxLayer* above = maskAbove()) above->_renderable = true;
    type = std::move(value);
}

// A value that is not a LayerType enum, null included, puts the layer back to the default type.
Dynamic FlxLayer::set_type(const Dynamic& value) {
    data::LayerType next;
    if (const runtime::EnumValueObj* e = value.enumValuePtr(); e && e->enumInfo == &data::LayerType::enumInfo()) {
        next.kind = static_cast<Kind>(e->index);
        if (next.kind == Kind::Clipped && !e->args.empty()) next.clippedBy = runtime::toString(e->args[0]);
    }
    setType(next);
    return type.toDynamic();
}

FlxTimeline* FlxLayer::set__parent(FlxTimeline* value) {
    _parent = value;
    // Needs the new _parent, since rename counts and searches that timeline's layers.
    rename();
    return _parent;
}

// The old name is removed first, so a change to the same name keeps the label.
void FlxLayer::relabel(FlxKeyFrame* keyframe, const std::optional<std::string>& from, const std::optional<std::string>& to) {
    if (from) _labels->remove(Dynamic(*from));
    if (to) _labels->set(Dynamic(*to), Dynamic(keyframe));
}

runtime::Ref<FlxLayer> FlxLayer::fromJSON(const Dynamic& record) {
    if (record.isNull()) return nullptr;
    auto layer = runtime::make<FlxLayer>(data::Layers::get_LN(record));
    if (data::Layers::get_LT(record) || data::Layers::get_Clpb(record)) layer->setType(data::LayerType::of(record));
    // Going through add gives loaded keyframes the same ordering and spans as those added later.
    if (runtime::ArrayObj* frames = data::Layers::get_FR(record).arrayPtr())
        for (const Dynamic& f : frames->items) layer->add(FlxKeyFrame::fromJSON(f));
    return layer;
}

}  // namespace animatlas::animate

namespace {

using animatlas::animate::FlxKeyFrame;
using animatlas::animate::FlxLayer;
using runtime::Dynamic;

FlxLayer& self(runtime::Object* o) { return *static_cast<FlxLayer*>(o); }

}  // namespace

LUMEN_CLASS(animatlas::animate::FlxLayer, "animatlas.animate.FlxLayer", flixel::FlxObject) {
    b.constructor<std::optional<std::string>, runtime::Ref<runtime::ArrayObj>>({nullptr, nullptr});
    b.var<&FlxLayer::_filterCamera>("_filterCamera");
    b.var<&FlxLayer::_filterFrame>("_filterFrame");
    b.var<&FlxLayer::_filterMatrix>("_filterMatrix");
    b.var<&FlxLayer::_renderable>("_renderable");
    b.property<&FlxLayer::get__parent, &FlxLayer::set__parent>("_parent");
    b.var<&FlxLayer::name>("name");
    b.filledVar<&FlxLayer::_labels>("_labels");
    b.property<&FlxLayer::get_type, &FlxLayer::set_type>("type");
    b.filledVar<&FlxLayer::_keyframes>("_keyframes");
    b.property<&FlxLayer::get_length>("length");
    b.var<&FlxLayer::_currFrame>("_currFrame");
    b.method<&FlxLayer::get>("get");
    b.method<&FlxLayer::add>("add");
    b.method<&FlxLayer::hide>("hide");
    b.method<&FlxLayer::show>("show");
    // Scripts that leave out the second argument get mask = true, unlike get, which passes false.
    b.method<&FlxLayer::_get>("_get", {true});
    b.method<&FlxLayer::remove>("remove");
    b.method("rename", +[](runtime::Object* o, runtime::Args a) {
        self(o).rename(a.size() > 0 && !a[0].isNull() ? runtime::toString(a[0]) : std::string());
        return Dynamic();
    }, 0, 1);
    b.method<&FlxLayer::destroy>("destroy");
    b.method<&FlxLayer::set_type>("set_type");
    b.method<&FlxLayer::get_length>("get_length");
    b.method<&FlxLayer::set__parent>("set__parent");
    b.method<&FlxLayer::_setCurFrame>("_setCurFrame");
    b.staticMethod<&FlxLayer::fromJSON>("fromJSON");
}
