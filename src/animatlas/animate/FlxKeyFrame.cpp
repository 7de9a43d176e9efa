/*
 * Keeps a keyframe's span, label, elements, effects and callbacks, and keeps the layer that holds
 * it in step when they change. fromJSON builds a keyframe from a record and fills it through add;
 * once _parent is set, the name, index and duration setters also update the layer. update gathers
 * redraw requests from filters and child symbols into _renderDirty, and fireCallbacks runs the
 * functions attached to the keyframe.
 */
#include "animatlas/animate/FlxKeyFrame.h"

#include "animatlas/animate/FlxLayer.h"
#include "animatlas/data/AnimationData.h"
#include "animatlas/data/ColorEffect.h"
#include "animatlas/data/Frame.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "openfl/filters/BitmapFilter.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace animatlas::animate {

using runtime::Dynamic;

FlxKeyFrame::FlxKeyFrame(int32_t startIndex, int32_t length, runtime::Ref<runtime::ArrayObj> elements,
                         runtime::Ref<effects::FlxColorEffect> effect, std::optional<std::string> label) {
    _ff = -1;
    _renderDirty = false;
    set_index(startIndex);
    set_duration(length);
    set_name(std::move(label));
    // A given array is shared, not copied, and its elements keep the _parent they had; only add
    // claims an element for this keyframe.
    _elements = elements ? std::move(elements) : runtime::makeArray();
    set_colorEffect(Dynamic(effect));
    callbacks = runtime::makeArray();
    _bitmapMatrix = runtime::make<flixel::math::FlxMatrix>();
}

// Clones share the element array, so only elements that still point to this keyframe are released;
// those owned by another keep their parent.
FlxKeyFrame::~FlxKeyFrame() {
    if (!_elements) return;
    for (const Dynamic& e : _elements->items)
        if (auto* element = e.as<FlxElement>(); element && element->_parent == this) element->_parent = nullptr;
}

// One entry point for two lists: an element is claimed and goes to _elements, anything else that
// is not null goes to callbacks. The type of a callback is not checked here; fireCallbacks skips
// entries that are not functions.
Dynamic FlxKeyFrame::add(const Dynamic& item) {
    if (FlxElement* e = item.as<FlxElement>()) {
        e->_parent = this;
        _elements->noteWrite();
        _elements->items.push_back(item);
        return item;
    }
    if (item.isNull()) {
        flixel::FlxG::log()->error("this callback is null!");
        return Dynamic();
    }
    if (callbacks) callbacks->items.push_back(item);
    return item;
}

// The negative test must precede the cast, which would turn -1 into a huge unsigned index.
runtime::Ref<FlxElement> FlxKeyFrame::get(int32_t i) const { return i < 0 ? nullptr : element(static_cast<size_t>(i)); }

// Picks the list by the item's type, as add does. It returns the item when it was found, and null
// for a null or unknown item.
Dynamic FlxKeyFrame::remove(const Dynamic& item) {
    if (item.isNull()) return Dynamic();
    const bool isElement = item.as<FlxElement>() != nullptr;
    runtime::ArrayObj* list = isElement ? _elements.get() : callbacks.get();
    const int64_t at = list ? list->indexOf(item, std::nullopt) : -1;
    if (at < 0) {
        flixel::FlxG::log()->error(isElement ? "this element doesn't exist!" : "this callback doesn't exist!");
        return Dynamic();
    }
    list->noteWrite();
    list->items.erase(list->items.begin() + at);
    return item;
}

void FlxKeyFrame::fireCallbacks() {
    if (!callbacks) return;
    // Keep the list alive and read its length each time: a callback may add another, or
    // replace the list.
    const runtime::Ref<runtime::ArrayObj> list = callbacks;
    for (size_t i = 0; i < list->items.size(); ++i) {
        // Held by value because a callback that adds another can make the vector reallocate during
        // the call. With two entries, a third added by the first still runs in this pass.
        const Dynamic callback = list->items[i];
        if (callback.isFunction()) runtime::call(callback, {});
    }
}

// Only raises the flag, never lowers it, and ignores the frame argument. Without filters there is
// nothing to gather, and once the flag is up the scan is skipped. A single dirty filter or child
// symbol is enough.
void FlxKeyFrame::update(int32_t) {
    if (!filters || filters->items.empty() || _renderDirty) return;
    for (const Dynamic& f : filters->items) {
        auto* filter = f.as<openfl::filters::BitmapFilter>();
        if (filter && filter->__renderDirty) {
            _renderDirty = true;
            return;
        }
    }
    for (const Dynamic& e : _elements->items) {
        auto* element = e.as<FlxElement>();
        if (element && element->symbol && (element->symbol->_renderDirty || element->symbol->_layerDirty)) {
            _renderDirty = true;
            return;
        }
    }
}

// A shallow copy: elements, callbacks and color effect are the same objects, so adding to one
// keyframe shows in the other. Filters and the parent layer are not carried over.
runtime::Ref<FlxKeyFrame> FlxKeyFrame::clone() const {
    auto copy = runtime::make<FlxKeyFrame>(index, duration, _elements, colorEffect, name);
    copy->callbacks = callbacks;
    return copy;
}

void FlxKeyFrame::destroy() {
    callbacks = nullptr;
    // Must come before the setters below, which would otherwise relabel, move and resize this
    // keyframe inside its layer.
    _parent = nullptr;
    set_name(std::nullopt);
    set_index(0);
    // Stored as 1, since set_duration clamps.
    set_duration(0);
    set_colorEffect(Dynamic());
    for (const Dynamic& e : _elements->items)
        if (auto* element = e.as<FlxElement>()) element->destroy();
}

std::string FlxKeyFrame::toString() const {
    return "{index: " + std::to_string(index) + ", duration: " + std::to_string(duration) + "}";
}

std::optional<std::string> FlxKeyFrame::set_name(std::optional<std::string> value) {
    // The layer is told first, while name still holds the old label, because it needs both to
    // update its records.
    if (_parent) _parent->relabel(this, name, value);
    name = std::move(value);
    return name;
}

// The new index is stored before the layer removes and adds the keyframe again, so the layer
// places it by the new value. Without a layer this is a plain store.
int32_t FlxKeyFrame::set_index(int32_t value) {
    noteWrite();
    index = value;
    if (_parent) {
        // The layer may drop its last reference to this keyframe while placing it again.
        const runtime::Ref<FlxKeyFrame> keep(this);
        FlxLayer* layer = _parent;
        layer->remove(Dynamic(keep));
        layer->add(keep);
    }
    return index;
}

// A keyframe lasts at least one frame, so 0 or a negative value is stored as 1, yet the return is
// the value passed in. The change is old minus new: going from 5 to 8 gives -3, and subtracting
// that moves the neighbour 3 frames later.
int32_t FlxKeyFrame::set_duration(int32_t value) {
    const int32_t clamped = value >= 1 ? value : 1;
    const int32_t change = duration - clamped;
    noteWrite();
    duration = clamped;
    if (_parent) {
        // The keyframe that followed moves by as much as this one grew or shrank.
        if (runtime::Ref<FlxKeyFrame> next = _parent->get(Dynamic(index + value)); next && next.get() != this)
            next->set_index(next->index - change);
    }
    return value;
}

// Takes three forms: null becomes the "none" effect, an enum value is parsed into an effect
// object, and an effect object is stored as it is. A value of another type leaves colorEffect
// null.
runtime::Ref<effects::FlxColorEffect> FlxKeyFrame::set_colorEffect(const Dynamic& value) {
    noteWrite();
    const Dynamic effect = value.isNull() ? data::ColorEffect::none() : value;
    colorEffect = effect.enumValuePtr() ? data::AnimationData::parseColorEffect(effect)
                                        : runtime::Ref<effects::FlxColorEffect>(effect.as<effects::FlxColorEffect>());
    return colorEffect;
}

// Flags a redraw even for null or the same list, since removing filters changes the picture too.
runtime::Ref<runtime::ArrayObj> FlxKeyFrame::set_filters(runtime::Ref<runtime::ArrayObj> value) {
    noteWrite();
    _renderDirty = true;
    filters = std::move(value);
    return filters;
}

runtime::Ref<FlxKeyFrame> FlxKeyFrame::fromJSON(const Dynamic& frame) {
    if (frame.isNull()) return nullptr;
    auto key = runtime::make<FlxKeyFrame>(data::Frame::get_I(frame), data::Frame::get_DU(frame), nullptr, nullptr, data::Frame::get_N(frame));
    key->set_colorEffect(data::AnimationData::fromColorJson(data::Frame::get_C(frame)));
    // Elements go through add rather than the constructor so that each gets its _parent; record
    // order is kept.
    if (runtime::ArrayObj* elements = data::Frame::get_E(frame).arrayPtr())
        for (const Dynamic& e : elements->items) key->add(Dynamic(FlxElement::fromJSON(e)));
    key->set_filters(data::AnimationData::fromFilterJson(data::Frame::get_F(frame)));
    return key;
}

}  // namespace animatlas::animate

namespace {

using animatlas::animate::FlxKeyFrame;
using runtime::Dynamic;

// A null duration counts as 1. Elements or an effect of the wrong type turn into null, which the
// keyframe constructor replaces with an empty array and the "none" effect.
runtime::Ref<runtime::Object> construct(runtime::Args a) {
    return runtime::make<FlxKeyFrame>(runtime::toInt(a[0]), a[1].isNull() ? 1 : runtime::toInt(a[1]),
                                      runtime::Ref<runtime::ArrayObj>(a[2].arrayPtr()),
                                      runtime::Ref<animatlas::effects::FlxColorEffect>(a[3].as<animatlas::effects::FlxColorEffect>()),
                                      a[4].isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(a[4])));
}

// Narrower than the set_colorEffect method: through the property only effect objects pass, and
// other values, enum values included, select "none".
void setEffect(runtime::Object* o, const Dynamic& v) {
    static_cast<FlxKeyFrame*>(o)->set_colorEffect(v.as<animatlas::effects::FlxColorEffect>() ? v : Dynamic());
}

}  // namespace

LUMEN_CLASS(animatlas::animate::FlxKeyFrame, "animatlas.animate.FlxKeyFrame", void) {
    // Only the start index is required; the four defaults fill the remaining parameters.
    b.constructor(&construct, 1, 5, {1, nullptr, nullptr, nullptr});
    b.property<&FlxKeyFrame::get_name, &FlxKeyFrame::set_name>("name");
    b.var<&FlxKeyFrame::_filterFrame>("_filterFrame");
    b.filledVar<&FlxKeyFrame::_bitmapMatrix>("_bitmapMatrix");
    b.var<&FlxKeyFrame::callbacks>("callbacks");
    b.var<&FlxKeyFrame::_parent>("_parent");
    // Index and duration are properties, so assigning them also moves keyframes in the layer.
    b.property<&FlxKeyFrame::get_index, &FlxKeyFrame::set_index>("index");
    b.property<&FlxKeyFrame::get_duration, &FlxKeyFrame::set_duration>("duration");
    b.property("colorEffect", +[](runtime::Object* o) { return Dynamic(static_cast<FlxKeyFrame*>(o)->colorEffect); }, &setEffect);
    b.filledVar<&FlxKeyFrame::_elements>("_elements");
    b.var<&FlxKeyFrame::_renderDirty>("_renderDirty");
    b.var<&FlxKeyFrame::_ff>("_ff");
    b.property<&FlxKeyFrame::get_filters, &FlxKeyFrame::set_filters>("filters");
    b.method<&FlxKeyFrame::add>("add");
    b.method<&FlxKeyFrame::get>("get");
    b.method<&FlxKeyFrame::clone>("clone");
    b.method<&FlxKeyFrame::update>("update");
    b.method<&FlxKeyFrame::remove>("remove");
    b.method<&FlxKeyFrame::getList>("getList");
    b.method<&FlxKeyFrame::destroy>("destroy");
    b.method<&FlxKeyFrame::toString>("toString");
    b.method<&FlxKeyFrame::set_name>("set_name");
    b.method<&FlxKeyFrame::set_index>("set_index");
    b.method<&FlxKeyFrame::set_filters>("set_filters");
    b.method<&FlxKeyFrame::set_duration>("set_duration");
    b.method<&FlxKeyFrame::fireCallbacks>("fireCallbacks");
    b.method<&FlxKeyFrame::removeCallbacks>("removeCallbacks");
    b.method<&FlxKeyFrame::set_colorEffect>("set_colorEffect");
    b.staticMethod<&FlxKeyFrame::fromJSON>("fromJSON");
}
