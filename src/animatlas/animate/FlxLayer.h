#pragma once
// One layer of a timeline: keyframes in order of `index`, each starting where the one
// before ends, covering frames 0 to length - 1; a map from label names to keyframes; a
// layer type (masks are drawn like normal layers); and `_currFrame`, the keyframe at the
// frame the drawing walked last, which it moves one step at a time while playing (a frame
// drawn from what the sprite kept of it walks no layer).
//
// The layer owns its keyframes; the timeline that holds it is `_parent` (not counted).
#include <optional>
#include <string>

#include "animatlas/animate/FlxKeyFrame.h"
#include "animatlas/data/LayerType.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxObject.h"
#include "runtime/MapObj.h"

namespace animatlas::animate {

class FlxTimeline;

class FlxLayer final : public flixel::FlxObject {
    LUMEN_OBJECT(FlxLayer)
    explicit FlxLayer(std::optional<std::string> name = std::nullopt, runtime::Ref<runtime::ArrayObj> keyframes = nullptr);
    ~FlxLayer() override;

    runtime::Ref<flixel::FlxCamera> _filterCamera;
    runtime::Ref<flixel::graphics::frames::FlxFrame> _filterFrame;
    runtime::Ref<flixel::math::FlxMatrix> _filterMatrix;
    bool _renderable = true;
    FlxTimeline* _parent = nullptr;
    std::optional<std::string> name;
    runtime::Ref<runtime::MapObj> _labels;  // label name -> FlxKeyFrame
    data::LayerType type;
    runtime::Ref<runtime::ArrayObj> _keyframes;  // of FlxKeyFrame
    runtime::Ref<FlxKeyFrame> _currFrame;

    FlxKeyFrame* keyframe(size_t i) const { return i < _keyframes->items.size() ? _keyframes->items[i].as<FlxKeyFrame>() : nullptr; }
    size_t keyframeCount() const { return _keyframes->items.size(); }

    // A label name or a frame number.
    runtime::Ref<FlxKeyFrame> get(const runtime::Dynamic& frame) { return _get(frame, false); }
    runtime::Ref<FlxKeyFrame> _get(const runtime::Dynamic& frame, bool mask = true);
    // The keyframe covering a frame number, or null.
    FlxKeyFrame* at(int32_t frame) const;
    void _setCurFrame(int32_t frame);
    runtime::Ref<FlxKeyFrame> add(runtime::Ref<FlxKeyFrame> keyframe);
    // A keyframe, or a frame number to shorten by one.
    runtime::Ref<FlxKeyFrame> remove(const runtime::Dynamic& frame);
    void rename(std::optional<std::string> value = std::string());
    void hide() {
        noteWrite();
        visible = false;
    }
    void show() {
        noteWrite();
        visible = true;
    }
    // Marks the layer, its keyframe list and its keyframes for a cache of what they draw.
    void watchKeyframes() const;
    int32_t get_length() const;
    void destroy() override {}
    runtime::Dynamic get_type() const { return type.toDynamic(); }
    runtime::Dynamic set_type(const runtime::Dynamic& value);
    void setType(data::LayerType value);
    FlxTimeline* get__parent() const { return _parent; }
    FlxTimeline* set__parent(FlxTimeline* value);
    // A keyframe's label changed from `from` to `to` (called by the keyframe).
    void relabel(FlxKeyFrame* keyframe, const std::optional<std::string>& from, const std::optional<std::string>& to);

    static runtime::Ref<FlxLayer> fromJSON(const runtime::Dynamic& layer);

private:
    // The layer above this one in the timeline, when it is a mask.
    FlxLayer* maskAbove() const;
};

}  // namespace animatlas::animate
