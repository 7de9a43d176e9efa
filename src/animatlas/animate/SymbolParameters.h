#pragma once
// One placed symbol instance: the symbol it shows, its kind and loop mode, the first frame
// of a graphic, and its colour effect, filters and cache-as-bitmap wish. The setters keep
// the settings consistent with the kind (a movie clip always loops, a button stays on one
// frame, only movie clips and buttons take filters), so always assign through them.
//
// The element that holds the parameters owns them (`_parent` points back, not counted).
// The colour effect and the filter list are shared with whoever passed them in. The dirty
// flags are raised here and lowered by the sprite's drawing, which keeps its cached
// filtered picture in `_filterBitmap`.
#include <optional>
#include <string>

#include "animatlas/data/Loop.h"
#include "animatlas/data/SymbolT.h"
#include "animatlas/effects/FlxColorEffect.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "flixel/math/FlxMatrix.h"
#include "flixel/math/FlxPoint.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"

namespace animatlas::animate {

class FlxElement;
class FlxSymbol;

class SymbolParameters final : public runtime::Object {
    LUMEN_OBJECT(SymbolParameters)
    using SymbolT = data::SymbolT;
    using Loop = data::Loop;

    explicit SymbolParameters(std::optional<std::string> name = std::nullopt, std::optional<std::string> instance = "",
                              std::optional<SymbolT> type = SymbolT::Graphic, std::optional<Loop> loop = Loop::Loop);

    FlxElement* _parent = nullptr;
    runtime::Ref<flixel::graphics::frames::FlxFrame> _filterBitmap;
    std::optional<std::string> instance = "";
    std::optional<SymbolT> type = SymbolT::Graphic;  // none after destroy
    std::optional<Loop> loop = Loop::Loop;           // none after destroy
    bool reverse = false;
    int32_t firstFrame = 0;
    int32_t _curFrame = -1;
    std::optional<std::string> name;
    runtime::Ref<effects::FlxColorEffect> colorEffect;
    bool _cacheAsBitmap = false;
    bool _renderDirty = false;
    bool _layerDirty = false;
    runtime::Ref<flixel::math::FlxPoint> transformationPoint;
    runtime::Ref<runtime::ArrayObj> filters;  // of BitmapFilter
    runtime::Ref<flixel::math::FlxMatrix> cacheAsBitmapMatrix;
    runtime::Ref<flixel::math::FlxMatrix> _cacheBitmapMatrix;

    int32_t get_firstFrame() const { return firstFrame; }
    runtime::Ref<effects::FlxColorEffect> get_colorEffect() const { return colorEffect; }
    runtime::Ref<runtime::ArrayObj> get_filters() const { return filters; }
    std::optional<SymbolT> set_type(std::optional<SymbolT> value);
    std::optional<Loop> set_loop(std::optional<Loop> value);
    int32_t set_firstFrame(int32_t value);
    // A ColorEffect value (turned into an effect object) or an effect object.
    runtime::Ref<effects::FlxColorEffect> set_colorEffect(const runtime::Dynamic& value);
    runtime::Ref<runtime::ArrayObj> set_filters(runtime::Ref<runtime::ArrayObj> value);
    bool get_cacheAsBitmap() const;
    bool set_cacheAsBitmap(bool value);
    bool hasFilters() const { return filters && !filters->items.empty(); }
    // Marks the cached picture dirty when one of the filters changed.
    void update();
    void reset();
    void destroy();
    // The symbol `name` names in `dictionary` (full name -> FlxSymbol), or null. Drawing asks
    // this for every instance every frame, so the answer is kept while the dictionary's
    // version and the name stay as they were.
    FlxSymbol* resolve(const runtime::MapObj& dictionary);

private:
    void releaseFilterBitmap();
    uint64_t resolvedVersion_ = 0;  // MapObj versions start above 0
    std::string resolvedName_;
    FlxSymbol* resolved_ = nullptr;  // held by the dictionary while its version holds
};

}  // namespace animatlas::animate
