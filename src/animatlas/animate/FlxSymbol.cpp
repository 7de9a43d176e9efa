/*
 * Answers questions about a symbol's timeline by label, frame or element, and runs the callbacks
 * tied to its labels. Two helpers do the groundwork: layersFor picks the layers a label search
 * covers, and keyframesAt gathers what the layers show at one frame. The callback methods all find
 * their keyframe through getFrameLabel, while the element methods number elements across the
 * layers in timeline order. Where a frame is optional, leaving it out means the current one.
 */
#include "animatlas/animate/FlxSymbol.h"

#include <algorithm>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace animatlas::animate {

using runtime::Dynamic;

FlxSymbol::FlxSymbol(std::optional<std::string> symbolName, runtime::Ref<FlxTimeline> symbolTimeline) {
    _sprites = runtime::makeArray();
    filterPool = runtime::makeMap(runtime::MapObj::Flavor::Object);
    layers = runtime::makeArray();
    set_curFrame(0);
    // A symbol without layers plays nothing rather than failing.
    timeline = symbolTimeline ? std::move(symbolTimeline) : runtime::make<FlxTimeline>();
    timeline->_parent = this;
    name = std::move(symbolName);
}

// The timeline may outlive the symbol or have been given to another one, so the back pointer is
// cleared only if it still points here.
FlxSymbol::~FlxSymbol() {
    if (timeline && timeline->_parent == this) timeline->_parent = nullptr;
}

// Null selects all layers, anything else at most one. The pointers are not counted, so they are
// good only while the timeline keeps its layers.
std::vector<FlxLayer*> FlxSymbol::layersFor(const Dynamic& layer) const {
    std::vector<FlxLayer*> out;
    if (!layer.isNull()) {
        if (runtime::Ref<FlxLayer> one = timeline->get(layer)) out.push_back(one.get());
        return out;
    }
    for (size_t i = 0; i < timeline->layerCount(); ++i)
        if (FlxLayer* l = timeline->layer(i)) out.push_back(l);
    return out;
}

// Layers with nothing at the frame are left out, so a position in the result is not a layer
// number. Using at leaves the layers' cursors and masks alone.
std::vector<FlxKeyFrame*> FlxSymbol::keyframesAt(int32_t frame) const {
    std::vector<FlxKeyFrame*> out;
    for (size_t i = 0; i < timeline->layerCount(); ++i)
        if (FlxLayer* l = timeline->layer(i))
            if (FlxKeyFrame* k = l->at(frame)) out.push_back(k);
    return out;
}

// When several layers carry the label, the first in timeline order wins. A miss is logged and
// gives null, which the callback methods turn into false or null.
runtime::Ref<FlxKeyFrame> FlxSymbol::getFrameLabel(const std::string& label, const Dynamic& layer) {
    for (FlxLayer* l : layersFor(layer))
        if (runtime::Ref<FlxKeyFrame> found = l->get(Dynamic(label))) return found;
    flixel::FlxG::log()->error("The frame label \"" + label + "\" does not exist! maybe you misspelled it?");
    return nullptr;
}

std::vector<runtime::Ref<FlxKeyFrame>> FlxSymbol::getFrameLabels(const Dynamic& layer) {
    std::vector<runtime::Ref<FlxKeyFrame>> found;
    for (FlxLayer* l : layersFor(layer))
        for (const Dynamic& k : l->_labels->values())
            if (auto* key = k.as<FlxKeyFrame>()) found.emplace_back(key);
    // Labels are gathered layer by layer, so they need sorting by frame; the stable sort keeps
    // layer order for labels on the same frame.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    return found;
}

std::vector<std::string> FlxSymbol::getFrameLabelNames(const Dynamic& layer) {
    std::vector<std::string> names;
    for (const auto& key : getFrameLabels(layer)) names.push_back(key->name.value_or("null"));
    return names;
}

// Finds the next keyframe in the layer that has a different name, skipping unnamed ones: after "a"
// at 0 and an unnamed one at 5, "b" at 9 is the answer. With a null layer the label is sought in
// all layers but the walk covers layer 0, so a label found in another layer gives null. There is
// no wrap to the start.
runtime::Ref<FlxKeyFrame> FlxSymbol::getNextToFrameLabel(const std::string& label, const Dynamic& layer) {
    runtime::Ref<FlxKeyFrame> start = getFrameLabel(label, layer);
    if (!start) return nullptr;
    runtime::Ref<FlxLayer> where = timeline->get(layer.isNull() ? Dynamic(0) : layer);
    if (!where) return nullptr;
    bool after = false;
    for (size_t i = 0; i < where->keyframeCount(); ++i) {
        FlxKeyFrame* key = where->keyframe(i);
        if (after && key && key->name && key->name != start->name) return key;
        if (key == start.get()) after = true;
    }
    return nullptr;
}

// Returns true only if the callback was added; one that is already on the label is logged and
// refused.
bool FlxSymbol::addCallbackTo(const std::string& label, const Dynamic& callback, const Dynamic& layer) {
    runtime::Ref<FlxKeyFrame> key = getFrameLabel(label, layer);
    if (!key || !key->callbacks) return false;
    if (key->callbacks->indexOf(callback, std::nullopt) >= 0) {
        flixel::FlxG::log()->error("this callback already exists!");
        return false;
    }
    key->callbacks->items.push_back(callback);
    return true;
}

Dynamic FlxSymbol::getCallbackFrom(const std::string& label, const Dynamic& callback, const Dynamic& layer) {
    runtime::Ref<FlxKeyFrame> key = getFrameLabel(label, layer);
    if (!key || !key->callbacks) return Dynamic();
    // An integer is a position in the list; anything else is searched for by value.
    const int64_t at = callback.isInt() ? callback.intValue() : key->callbacks->indexOf(callback, std::nullopt);
    return key->callbacks->get(at);
}

// The result tells whether the label was found, not whether a callback was erased: an unknown
// callback is logged and still gives true. An integer is first turned into the function at that
// position.
bool FlxSymbol::removeCallbackFrom(const std::string& label, const Dynamic& callback, const Dynamic& layer) {
    runtime::Ref<FlxKeyFrame> key = getFrameLabel(label, layer);
    if (!key || !key->callbacks) return false;
    const Dynamic function = callback.isInt() ? key->callbacks->get(callback.intValue()) : callback;
    const int64_t at = key->callbacks->indexOf(function, std::nullopt);
    if (at < 0)
        flixel::FlxG::log()->error("this callback doesn't exist!");
    else
        key->callbacks->items.erase(key->callbacks->items.begin() + at);
    return true;
}

bool FlxSymbol::removeAllCallbacksFrom(const std::string& label, const Dynamic& layer) {
    runtime::Ref<FlxKeyFrame> key = getFrameLabel(label, layer);
    if (!key) return false;
    // This swaps in a new list, so code that still holds the old one keeps its functions.
    key->removeCallbacks();
    return true;
}

// Only labelled keyframes that start on the frame fire: a label at 5 lasting 10 frames fires at 5,
// not at 6. onCallback then runs on every call, even when no label matched. The frame is read
// once, so a callback that moves the playhead does not change which labels fire.
void FlxSymbol::fireCallbacks(std::optional<int32_t> frame) {
    const int32_t at = frame.value_or(_curFrame);
    // Callbacks may change the layers: walk what there was when the frame was entered.
    const runtime::Ref<runtime::ArrayObj> layerList = timeline->getList();
    const std::vector<Dynamic> layerItems(layerList->items.begin(), layerList->items.end());
    for (const Dynamic& l : layerItems) {
        auto* layer = l.as<FlxLayer>();
        if (!layer) continue;
        for (const Dynamic& k : layer->_labels->values())
            if (auto* key = k.as<FlxKeyFrame>(); key && key->index == at) runtime::Ref<FlxKeyFrame>(key)->fireCallbacks();
    }
    if (onCallback.isFunction()) runtime::call(onCallback, {});
}

// The index runs on from layer to layer. With 2 elements in the first keyframe and 3 in the
// second, index 3 leaves 3 - 2 = 1, the second element of the second keyframe. A negative index or
// one past the last element gives null.
runtime::Ref<FlxElement> FlxSymbol::getElement(int32_t index, std::optional<int32_t> frame) {
    if (index < 0) return nullptr;
    size_t left = static_cast<size_t>(index);
    for (FlxKeyFrame* key : keyframesAt(frame.value_or(_curFrame))) {
        const size_t count = key->_elements->items.size();
        if (left < count) return key->element(left);
        left -= count;
    }
    return nullptr;
}

// Counts in the same order as getElement, so the result can be passed back to it for the same
// frame; -1 means not found.
int32_t FlxSymbol::getElementIndex(const runtime::Ref<FlxElement>& element, std::optional<int32_t> frame) {
    int32_t count = 0;
    for (FlxKeyFrame* key : keyframesAt(frame.value_or(_curFrame)))
        for (const Dynamic& e : key->_elements->items) {
            if (e.as<FlxElement>() == element.get()) return count;
            ++count;
        }
    return -1;
}

// The instance name decides, and the symbol's name stands in only when that is missing or empty.
// Elements without a symbol are skipped, and the first match in layer order is returned.
runtime::Ref<FlxElement> FlxSymbol::getElementByName(const std::string& wanted, std::optional<int32_t> frame, const Dynamic& layer) {
    const int32_t at = frame.value_or(_curFrame);
    std::vector<FlxKeyFrame*> keys;
    if (!layer.isNull()) {
        runtime::Ref<FlxLayer> one = timeline->get(layer);
        if (FlxKeyFrame* key = one ? one->at(at) : nullptr) keys.push_back(key);
    } else {
        keys = keyframesAt(at);
    }
    for (FlxKeyFrame* key : keys)
        for (const Dynamic& e : key->_elements->items) {
            auto* element = e.as<FlxElement>();
            if (!element || !element->symbol) continue;
            const auto& params = *element->symbol;
            const std::optional<std::string> elementName = params.instance && !params.instance->empty() ? params.instance : params.name;
            if (elementName == wanted) return element;
        }
    return nullptr;
}

void FlxSymbol::swapElements(const runtime::Ref<FlxElement>& oldElement, const runtime::Ref<FlxElement>& newElement,
                             std::optional<int32_t> frame) {
    // The new element takes the old one's place in its keyframe at the frame.
    const int32_t at = frame.value_or(_curFrame);
    // A null replacement is refused here too, with the same message, before anything changes.
    if (getElementIndex(oldElement, at) < 0 || !newElement) {
        flixel::FlxG::log()->error("oldElement doesnt exist in this symbol!");
        return;
    }
    for (FlxKeyFrame* key : keyframesAt(at))
        for (Dynamic& e : key->_elements->items)
            if (e.as<FlxElement>() == oldElement.get()) {
                // Announces the change to whatever watches the list, as writing the slot directly
                // does not.
                key->_elements->noteWrite();
                e = Dynamic(newElement);
                newElement->_parent = key;
                return;
            }
}

}  // namespace animatlas::animate

namespace {

using animatlas::animate::FlxSymbol;
using runtime::Dynamic;

// Keeps null apart from 0: null becomes no value, which the methods read as the current frame,
// while 0 stays frame 0.
std::optional<int32_t> frameArg(const Dynamic& v) { return v.isNull() ? std::nullopt : std::optional<int32_t>(runtime::toInt(v)); }

}  // namespace

LUMEN_CLASS(animatlas::animate::FlxSymbol, "animatlas.animate.FlxSymbol", void) {
    using animatlas::animate::FlxElement;
    using animatlas::animate::FlxTimeline;
    b.constructor<std::optional<std::string>, runtime::Ref<FlxTimeline>>();
    b.var<&FlxSymbol::filterPool>("filterPool");
    b.var<&FlxSymbol::_sprite>("_sprite");
    b.var<&FlxSymbol::_checking>("_checking");
    b.var<&FlxSymbol::activeCount>("activeCount");
    b.var<&FlxSymbol::_sprites>("_sprites");
    b.filledVar<&FlxSymbol::timeline>("timeline");
    b.property<&FlxSymbol::get_length>("length");
    b.var<&FlxSymbol::name>("name");
    b.filledVar<&FlxSymbol::labels>("labels");
    b.property<&FlxSymbol::get_layers>("layers");
    b.property<&FlxSymbol::get_curFrame, &FlxSymbol::set_curFrame>("curFrame");
    b.var<&FlxSymbol::_curFrame>("_curFrame");
    b.var<&FlxSymbol::_tick>("_tick");
    b.var<&FlxSymbol::onCallback>("onCallback");
    b.method<&FlxSymbol::update>("update");
    b.method<&FlxSymbol::hideLayer>("hideLayer");
    b.method<&FlxSymbol::showLayer>("showLayer");
    // The default fills a missing second argument with null, so a[1] can be read without checking
    // the count.
    b.method("getElement", +[](runtime::Object* o, runtime::Args a) {
        return Dynamic(static_cast<FlxSymbol*>(o)->getElement(runtime::toInt(a[0]), frameArg(a[1])));
    }, 1, 2, {nullptr});
    b.method<&FlxSymbol::get_length>("get_length");
    b.method<&FlxSymbol::get_layers>("get_layers");
    b.method("swapElements", +[](runtime::Object* o, runtime::Args a) {
        static_cast<FlxSymbol*>(o)->swapElements(runtime::fromDynamic<runtime::Ref<FlxElement>>(a[0]),
                                                 runtime::fromDynamic<runtime::Ref<FlxElement>>(a[1]), frameArg(a[2]));
        return Dynamic();
    }, 2, 3, {nullptr});
    b.method<&FlxSymbol::get_curFrame>("get_curFrame");
    b.method<&FlxSymbol::set_curFrame>("set_curFrame");
    b.method<&FlxSymbol::addCallbackTo>("addCallbackTo", {nullptr});
    b.method<&FlxSymbol::getFrameLabel>("getFrameLabel", {nullptr});
    b.method("fireCallbacks", +[](runtime::Object* o, runtime::Args a) {
        static_cast<FlxSymbol*>(o)->fireCallbacks(frameArg(a[0]));
        return Dynamic();
    }, 0, 1, {nullptr});
    b.method<&FlxSymbol::getFrameLabels>("getFrameLabels", {nullptr});
    b.method<&FlxSymbol::getCallbackFrom>("getCallbackFrom", {nullptr});
    b.method("getElementIndex", +[](runtime::Object* o, runtime::Args a) {
        return Dynamic(static_cast<FlxSymbol*>(o)->getElementIndex(runtime::fromDynamic<runtime::Ref<FlxElement>>(a[0]), frameArg(a[1])));
    }, 1, 2, {nullptr});
    b.method("getElementByName", +[](runtime::Object* o, runtime::Args a) {
        return Dynamic(static_cast<FlxSymbol*>(o)->getElementByName(runtime::toString(a[0]), frameArg(a[1]), a[2]));
    }, 1, 3, {nullptr, nullptr});
    b.method<&FlxSymbol::removeCallbackFrom>("removeCallbackFrom", {nullptr});
    b.method<&FlxSymbol::getFrameLabelNames>("getFrameLabelNames", {nullptr});
    // The default here is layer 0, not null, so a script that names no layer searches for the
    // label in that layer alone.
    b.method<&FlxSymbol::getNextToFrameLabel>("getNextToFrameLabel", {0});
    b.method<&FlxSymbol::removeAllCallbacksFrom>("removeAllCallbacksFrom", {nullptr});
}
