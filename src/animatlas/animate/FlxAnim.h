#pragma once
// The animation controller of an atlas sprite. It holds every symbol of the atlas by its
// full name (`symbolDictionary`), the element that shows the main animation
// (`stageInstance`), the element being played (`curInstance`) and the named animations
// (`animsMap`: name -> {instance, frameRate}). The current frame, loop mode, direction and
// kind belong to the element being played, so switching animations switches them all.
//
// `update` advances the frame in whole steps of `frameDelay`, firing the label callbacks of
// every frame it enters; a play-once animation pauses at its end and calls `onComplete`.
// The sprite that owns the controller is `_parent` (not counted).
#include <optional>
#include <string>

#include "animatlas/animate/FlxMetaData.h"
#include "animatlas/animate/FlxSymbol.h"
#include "runtime/MapObj.h"

namespace animatlas {
class AtlasSprite;
}

namespace animatlas::animate {

class FlxAnim : public runtime::Object {
    LUMEN_OBJECT(FlxAnim)
    using Loop = data::Loop;
    using SymbolT = data::SymbolT;

    explicit FlxAnim(AtlasSprite* parent = nullptr, const runtime::Dynamic& animation = {});

    runtime::Ref<FlxElement> stageInstance;
    runtime::Ref<FlxElement> curInstance;
    runtime::Ref<FlxMetaData> metadata;
    runtime::Dynamic curSymbolSlot;  // the stored slots behind the derived properties
    bool finishedSlot = false;
    runtime::Ref<runtime::MapObj> symbolDictionary;  // full name -> FlxSymbol; null until loaded
    bool swfRender = false;
    runtime::Ref<runtime::MapObj> buttonMap;
    bool isPlaying = false;
    runtime::Dynamic onComplete;
    double framerate = 0;
    double frameDelay = 0;  // seconds per frame
    runtime::Ref<runtime::MapObj> animsMap;
    runtime::Dynamic loopTypeSlot;
    std::optional<std::string> lastPlayedAnim;
    AtlasSprite* _parent = nullptr;
    double _tick = 0;

    void _loadAtlas(const runtime::Dynamic& animation);
    void setSymbols(const runtime::Dynamic& animation);

    FlxSymbol* curSymbol() const;
    runtime::Ref<FlxSymbol> get_curSymbol() const { return curSymbol(); }
    int32_t get_curFrame() const;
    int32_t set_curFrame(int32_t value);
    int32_t get_length() const;
    std::optional<Loop> loopType() const;
    bool get_reversed() const;
    bool set_reversed(bool value);
    std::optional<SymbolT> symbolType() const;
    std::optional<SymbolT> set_symbolType(std::optional<SymbolT> value);
    bool get_finished() const;
    double set_framerate(double value);

    void play(const std::string& name = "", bool force = false, bool reverse = false, int32_t frame = 0);
    void pause() { isPlaying = false; }
    void resume() { isPlaying = true; }
    void stop();
    void update(double elapsed);
    void goToFrameLabel(const std::string& label, const runtime::Dynamic& layer = {});
    void destroy();

    void addBySymbol(const std::string& name, const std::string& symbolName, double frameRate = 0, bool looped = true, double x = 0,
                     double y = 0);
    void addBySymbolIndices(const std::string& name, const std::string& symbolName, const std::vector<int32_t>& indices,
                            double frameRate = 0, bool looped = true, double x = 0, double y = 0);
    void addByAnimIndices(const std::string& name, const std::vector<int32_t>& indices, double frameRate = 0);
    void addByCustomTimeline(const std::string& name, const runtime::Ref<FlxTimeline>& timeline, double frameRate = 0, bool looped = true);
    runtime::Dynamic getByName(const std::string& name) const;
    runtime::Ref<FlxSymbol> getByInstance(const std::string& instance, std::optional<int32_t> frame = std::nullopt,
                                          const runtime::Dynamic& layer = {});
    static bool startsWith(const std::string& reference, const std::string& string);

    runtime::Ref<FlxKeyFrame> getFrameLabel(const std::string& name, const runtime::Dynamic& layer = {});
    std::vector<runtime::Ref<FlxKeyFrame>> getFrameLabels(const runtime::Dynamic& layer = {});
    std::optional<std::string> getNextToFrameLabel(const std::string& label);
    bool addCallbackTo(const std::string& label, const runtime::Dynamic& callback);
    bool removeCallbackFrom(const std::string& label, const runtime::Dynamic& callback);
    bool removeAllCallbacksFrom(const std::string& label);

    std::string toString() const;

private:
    // The element of a named animation: a graphic instance placed at (x, y), not yet named.
    static runtime::Ref<FlxElement> animationElement(bool looped, double x, double y);
    void registerAnimation(const std::string& name, const runtime::Ref<FlxElement>& element, double frameRate);
};

}  // namespace animatlas::animate
