#pragma once
// One keyframe of a layer: `duration` frames from `index`, the elements drawn during that
// span, a colour effect and filters for them, an optional label name and the callbacks the
// label fires. While the keyframe is in a layer (`_parent`, not counted) its name, index
// and duration setters keep that layer's label map, order and spans in step.
#include <optional>
#include <string>

#include "animatlas/animate/FlxElement.h"
#include "animatlas/effects/FlxColorEffect.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "flixel/math/FlxMatrix.h"
#include "runtime/ArrayObj.h"

namespace animatlas::animate {

class FlxLayer;

class FlxKeyFrame final : public runtime::Object {
    LUMEN_OBJECT(FlxKeyFrame)
    explicit FlxKeyFrame(int32_t index = 0, int32_t duration = 1, runtime::Ref<runtime::ArrayObj> elements = nullptr,
                         runtime::Ref<effects::FlxColorEffect> colorEffect = nullptr, std::optional<std::string> name = std::nullopt);
    ~FlxKeyFrame() override;

    std::optional<std::string> name;
    runtime::Ref<flixel::graphics::frames::FlxFrame> _filterFrame;
    runtime::Ref<flixel::math::FlxMatrix> _bitmapMatrix;
    runtime::Ref<runtime::ArrayObj> callbacks;  // functions without arguments; null after destroy
    FlxLayer* _parent = nullptr;
    int32_t index = 0;
    int32_t duration = 1;
    runtime::Ref<effects::FlxColorEffect> colorEffect;
    runtime::Ref<runtime::ArrayObj> _elements;  // of FlxElement
    bool _renderDirty = false;
    int32_t _ff = -1;
    runtime::Ref<runtime::ArrayObj> filters;  // of BitmapFilter

    int32_t end() const { return index + duration; }
    // The element at a position, or null.
    FlxElement* element(size_t i) const { return i < _elements->items.size() ? _elements->items[i].as<FlxElement>() : nullptr; }

    // An element or a callback.
    runtime::Dynamic add(const runtime::Dynamic& item);
    runtime::Ref<FlxElement> get(int32_t i) const;
    runtime::Ref<runtime::ArrayObj> getList() const { return _elements; }
    runtime::Dynamic remove(const runtime::Dynamic& item);
    void fireCallbacks();
    void removeCallbacks() { callbacks = runtime::makeArray(); }
    void update(int32_t frame);
    runtime::Ref<FlxKeyFrame> clone() const;
    void destroy();
    std::string toString() const;

    std::optional<std::string> get_name() const { return name; }
    std::optional<std::string> set_name(std::optional<std::string> value);
    int32_t get_index() const { return index; }
    int32_t set_index(int32_t value);
    int32_t get_duration() const { return duration; }
    int32_t set_duration(int32_t value);
    runtime::Ref<effects::FlxColorEffect> get_colorEffect() const { return colorEffect; }
    // A ColorEffect value (turned into an effect object) or an effect object.
    runtime::Ref<effects::FlxColorEffect> set_colorEffect(const runtime::Dynamic& value);
    runtime::Ref<runtime::ArrayObj> get_filters() const { return filters; }
    runtime::Ref<runtime::ArrayObj> set_filters(runtime::Ref<runtime::ArrayObj> value);

    static runtime::Ref<FlxKeyFrame> fromJSON(const runtime::Dynamic& frame);
};

}  // namespace animatlas::animate
