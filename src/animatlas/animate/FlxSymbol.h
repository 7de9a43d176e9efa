#pragma once
// One symbol of an atlas in memory: its name, its timeline, and the frame it plays at.
// Frame labels are keyframes with a name (each layer maps its label names to keyframes);
// the label and callback operations search those layers, and `fireCallbacks` runs the
// callbacks of the labels that start at a frame.
//
// Layer arguments are an index or a layer name; a frame argument left out is `curFrame`.
#include <optional>
#include <string>

#include "animatlas/animate/FlxTimeline.h"
#include "runtime/MapObj.h"

namespace animatlas::animate {

class FlxSymbol final : public runtime::Object {
    LUMEN_OBJECT(FlxSymbol)
    FlxSymbol(std::optional<std::string> name, runtime::Ref<FlxTimeline> timeline);
    ~FlxSymbol() override;

    runtime::Ref<runtime::MapObj> filterPool;
    runtime::Dynamic _sprite;
    bool _checking = false;
    int32_t activeCount = 0;
    runtime::Ref<runtime::ArrayObj> _sprites;
    runtime::Ref<FlxTimeline> timeline;
    std::optional<std::string> name;
    runtime::Ref<runtime::MapObj> labels;
    runtime::Dynamic onCallback;
    runtime::Ref<runtime::ArrayObj> layers;  // the slot behind `layers`; the getter computes
    int32_t _curFrame = 0;
    double _tick = 0;

    void update(double) {}
    int32_t get_curFrame() const { return _curFrame; }
    int32_t set_curFrame(int32_t value) { return _curFrame = value; }
    int32_t get_length() const { return timeline->get_totalFrames(); }
    std::vector<std::string> get_layers() const { return timeline->getListNames(); }
    void hideLayer(const runtime::Dynamic& layer) { timeline->hide(layer); }
    void showLayer(const runtime::Dynamic& layer) { timeline->show(layer); }

    runtime::Ref<FlxKeyFrame> getFrameLabel(const std::string& name, const runtime::Dynamic& layer = {});
    std::vector<runtime::Ref<FlxKeyFrame>> getFrameLabels(const runtime::Dynamic& layer = {});
    std::vector<std::string> getFrameLabelNames(const runtime::Dynamic& layer = {});
    runtime::Ref<FlxKeyFrame> getNextToFrameLabel(const std::string& label, const runtime::Dynamic& layer = runtime::Dynamic(0));
    bool addCallbackTo(const std::string& label, const runtime::Dynamic& callback, const runtime::Dynamic& layer = {});
    runtime::Dynamic getCallbackFrom(const std::string& label, const runtime::Dynamic& callback, const runtime::Dynamic& layer = {});
    bool removeCallbackFrom(const std::string& label, const runtime::Dynamic& callback, const runtime::Dynamic& layer = {});
    bool removeAllCallbacksFrom(const std::string& label, const runtime::Dynamic& layer = {});
    void fireCallbacks(std::optional<int32_t> frame = std::nullopt);
    runtime::Ref<FlxElement> getElement(int32_t index, std::optional<int32_t> frame = std::nullopt);
    runtime::Ref<FlxElement> getElementByName(const std::string& name, std::optional<int32_t> frame = std::nullopt,
                                              const runtime::Dynamic& layer = {});
    int32_t getElementIndex(const runtime::Ref<FlxElement>& element, std::optional<int32_t> frame = std::nullopt);
    void swapElements(const runtime::Ref<FlxElement>& oldElement, const runtime::Ref<FlxElement>& newElement,
                      std::optional<int32_t> frame = std::nullopt);

private:
    // The layers a label operation searches: the one given, else all.
    std::vector<FlxLayer*> layersFor(const runtime::Dynamic& layer) const;
    // The keyframes at a frame, layer by layer.
    std::vector<FlxKeyFrame*> keyframesAt(int32_t frame) const;
};

}  // namespace animatlas::animate
