#pragma once
// The layers of one symbol, index 0 first (the first layer of the atlas record, drawn on
// top). `getList` hands out the live list. The timeline owns its layers; the symbol that
// holds it is `_parent` (not counted).
//
// Drawing asks for `totalFrames` at every symbol of every frame: it is kept, with the layer
// list, the layers, their keyframe lists and keyframes marked (Object::watchWrites), until
// one of them is written.
#include "animatlas/animate/FlxLayer.h"

namespace animatlas::animate {

class FlxSymbol;

class FlxTimeline final : public runtime::Object {
    LUMEN_OBJECT(FlxTimeline)
    explicit FlxTimeline(runtime::Ref<runtime::ArrayObj> layers = nullptr);
    ~FlxTimeline() override;

    FlxSymbol* _parent = nullptr;
    runtime::Ref<runtime::ArrayObj> _layers;  // of FlxLayer

    FlxLayer* layer(size_t i) const { return i < _layers->items.size() ? _layers->items[i].as<FlxLayer>() : nullptr; }
    size_t layerCount() const { return _layers->items.size(); }

    // An index, or anything else as a layer name.
    runtime::Ref<FlxLayer> get(const runtime::Dynamic& layer) const;
    runtime::Ref<runtime::ArrayObj> getList() const { return _layers; }
    std::vector<std::string> getListNames() const;
    // A name (a new layer) or a layer, inserted before `index` (negative counts from the end).
    runtime::Ref<FlxLayer> add(const runtime::Dynamic& layer, int32_t index = 0);
    runtime::Ref<FlxLayer> remove(const runtime::Dynamic& layer);
    void hide(const runtime::Dynamic& layer);
    void show(const runtime::Dynamic& layer);
    int32_t get_length() const { return static_cast<int32_t>(_layers->items.size()); }
    int32_t get_totalFrames() const;

    static runtime::Ref<FlxTimeline> fromJSON(const runtime::Dynamic& timeline);

private:
    // Finds the layer for hide and show, logging when there is none; `label` is its name in messages.
    FlxLayer* find(const runtime::Dynamic& layer, std::string& label) const;

    mutable int32_t totalFrames_ = 0;
    mutable uint64_t totalFramesAt_ = UINT64_MAX;  // the watched writes it was counted at; none yet
};

}  // namespace animatlas::animate
