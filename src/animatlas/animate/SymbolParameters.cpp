/*
 * Holds the settings of one symbol instance and keeps them consistent as they change. The kind set
 * by `set_type` steers the other setters: it decides which loop mode is stored, whether a first
 * frame is taken and whether filters are accepted, so it has to be set before them. Setters report
 * the write and raise `_renderDirty` or `_layerDirty` when drawn results may be out of date.
 * `resolve` turns the symbol name into the symbol and remembers the answer. The second half
 * publishes all this to the runtime, with hand-written adapters where enum values must be
 * converted.
 */
#include "animatlas/animate/SymbolParameters.h"

#include "animatlas/animate/FlxElement.h"
#include "animatlas/animate/FlxSymbol.h"
#include "animatlas/data/AnimationData.h"
#include "animatlas/data/ColorEffect.h"
#include "openfl/filters/BitmapFilter.h"

namespace animatlas::animate {

using runtime::Dynamic;

SymbolParameters::SymbolParameters(std::optional<std::string> name, std::optional<std::string> instance, std::optional<SymbolT> type,
                                   std::optional<Loop> loop)
    : instance(instance.value_or("")), name(std::move(name)) {
    // The kind comes first because `set_type` resets the loop mode and the setters below test it.
    // A missing kind counts as Graphic and a missing loop mode as Loop.
    set_type(type.value_or(SymbolT::Graphic));
    set_loop(loop.value_or(Loop::Loop));
    set_firstFrame(0);
    transformationPoint = runtime::make<flixel::math::FlxPoint>(0, 0);
    set_colorEffect(data::ColorEffect::none());
    _curFrame = -1;
    // Does nothing for a graphic, which refuses filters, null included.
    set_filters(nullptr);
    cacheAsBitmapMatrix = runtime::make<flixel::math::FlxMatrix>();
    _cacheBitmapMatrix = runtime::make<flixel::math::FlxMatrix>();
}

FlxSymbol* SymbolParameters::resolve(const runtime::MapObj& dictionary) {
    if (!name) return nullptr;
    // A stored version of 0 matches no dictionary, so the first call always looks up. A name that
    // is not found is remembered too, as null, until the name or the version changes.
    if (dictionary.version() != resolvedVersion_ || *name != resolvedName_) {
        // The pointer is not counted, so it may be used only while the dictionary still holds the
        // symbol; the version test above guards that.
        resolved_ = dictionary.get(runtime::Dynamic(*name)).as<FlxSymbol>();
        resolvedVersion_ = dictionary.version();
        resolvedName_ = *name;
    }
    return resolved_;
}

// Destroys the frame before dropping the reference; without a cached frame it does nothing.
void SymbolParameters::releaseFilterBitmap() {
    if (_filterBitmap) _filterBitmap->destroy();
    _filterBitmap = nullptr;
}

// Changing the kind also resets the loop mode, so a wanted loop mode must be set afterwards.
// Setting the same kind again resets it as well.
std::optional<SymbolParameters::SymbolT> SymbolParameters::set_type(std::optional<SymbolT> value) {
    noteWrite();
    type = value;
    set_loop(value ? std::optional<Loop>(Loop::Loop) : std::nullopt);
    // A graphic is never cached as a bitmap (`get_cacheAsBitmap`), so its picture is of no more
    // use.
    if (value == SymbolT::Graphic) releaseFilterBitmap();
    return value;
}

// Stores what the kind allows but returns what was asked for: on a button, Loop stores SingleFrame
// and returns Loop. Read `loop` for the mode in force.
std::optional<SymbolParameters::Loop> SymbolParameters::set_loop(std::optional<Loop> value) {
    noteWrite();
    if (!type) {
        loop = std::nullopt;
        return std::nullopt;
    }
    switch (*type) {
        case SymbolT::MovieClip: loop = Loop::Loop; break;
        case SymbolT::Button: loop = Loop::SingleFrame; break;
        case SymbolT::Graphic: loop = value; break;
    }
    return value;
}

// Only a graphic takes the value; for other kinds it is returned but not stored. Setting the
// present frame again leaves `_layerDirty` alone, which spares needless work.
int32_t SymbolParameters::set_firstFrame(int32_t value) {
    noteWrite();
    if (type == SymbolT::Graphic && value != firstFrame) {
        firstFrame = value;
        _layerDirty = true;
    }
    return value;
}

// Null and the "None" value both end as a null `colorEffect`, because `parseColorEffect` gives
// null for "None". Readers must expect null.
runtime::Ref<effects::FlxColorEffect> SymbolParameters::set_colorEffect(const Dynamic& value) {
    noteWrite();
    // A cached picture made with the old effect no longer fits, so it is marked for redrawing.
    if (get_cacheAsBitmap()) _renderDirty = true;
    const Dynamic effect = value.isNull() ? data::ColorEffect::none() : value;
    colorEffect = effect.enumValuePtr() ? data::AnimationData::parseColorEffect(effect)
                                        : runtime::Ref<effects::FlxColorEffect>(effect.as<effects::FlxColorEffect>());
    return colorEffect;
}

// A graphic keeps its present list and the call returns null. For other kinds an empty or null
// list frees the cached picture, unless `_cacheAsBitmap` still asks for one.
runtime::Ref<runtime::ArrayObj> SymbolParameters::set_filters(runtime::Ref<runtime::ArrayObj> value) {
    noteWrite();
    if (type == SymbolT::Graphic) return nullptr;
    if ((value && !value->items.empty()) || _cacheAsBitmap)
        _renderDirty = true;
    else
        releaseFilterBitmap();
    return filters = std::move(value);
}

// Filters force caching whatever the wish says: a movie clip with one filter gives true even after
// `set_cacheAsBitmap(false)`.
bool SymbolParameters::get_cacheAsBitmap() const {
    if (type == SymbolT::Graphic) return false;
    return hasFilters() || _cacheAsBitmap;
}

bool SymbolParameters::set_cacheAsBitmap(bool value) {
    noteWrite();
    if (type == SymbolT::Graphic) return false;
    if (value) _renderDirty = true;
    return _cacheAsBitmap = value;
}

// Looks for one changed filter and stops there, as a single one is enough. The filters' own flags
// are only read, and entries that are not a BitmapFilter are passed over.
void SymbolParameters::update() {
    if (!hasFilters() || _renderDirty) return;
    for (const Dynamic& f : filters->items) {
        auto* filter = f.as<openfl::filters::BitmapFilter>();
        if (filter && filter->__renderDirty) {
            _renderDirty = true;
            return;
        }
    }
}

void SymbolParameters::reset() {
    noteWrite();
    name = std::nullopt;
    // Must come before `set_firstFrame`, which ignores the value unless the kind is Graphic.
    set_type(SymbolT::Graphic);
    set_loop(Loop::Loop);
    instance = "";
    set_firstFrame(0);
    if (transformationPoint) transformationPoint->set(0, 0);
    set_colorEffect(data::ColorEffect::none());
}

void SymbolParameters::destroy() {
    noteWrite();
    instance = std::nullopt;
    // Clears the loop mode as well, since without a kind `set_loop` stores none.
    set_type(std::nullopt);
    reverse = false;
    set_firstFrame(0);
    name = std::nullopt;
    set_colorEffect(Dynamic());
    transformationPoint = nullptr;
}

}  // namespace animatlas::animate

namespace {

using animatlas::animate::SymbolParameters;
using runtime::Dynamic;
namespace data = animatlas::data;

// Type and loop arrive as dynamic values and are converted here; where the conversion gives none,
// the constructor supplies Graphic and Loop.
runtime::Ref<runtime::Object> construct(runtime::Args a) {
    return runtime::make<SymbolParameters>(runtime::fromDynamic<std::optional<std::string>>(a[0]),
                                           runtime::fromDynamic<std::optional<std::string>>(a[1]), data::symbolTFromDynamic(a[2]),
                                           data::loopFromDynamic(a[3]));
}

// The cast is unchecked, so `o` must be a SymbolParameters.
SymbolParameters& self(runtime::Object* o) { return *static_cast<SymbolParameters*>(o); }
Dynamic getType(runtime::Object* o) { return data::toDynamic(self(o).type); }
void setType(runtime::Object* o, const Dynamic& v) { self(o).set_type(data::symbolTFromDynamic(v)); }
Dynamic getLoop(runtime::Object* o) { return data::toDynamic(self(o).loop); }
void setLoop(runtime::Object* o, const Dynamic& v) { self(o).set_loop(data::loopFromDynamic(v)); }
Dynamic callSetType(runtime::Object* o, runtime::Args a) { return data::toDynamic(self(o).set_type(data::symbolTFromDynamic(a[0]))); }
Dynamic callSetLoop(runtime::Object* o, runtime::Args a) { return data::toDynamic(self(o).set_loop(data::loopFromDynamic(a[0]))); }
// `_colorEffect` reads as null through both the property and its getter, and the property has no
// setter.
Dynamic noTransform(runtime::Object*) { return Dynamic(); }
Dynamic callNoTransform(runtime::Object*, runtime::Args) { return Dynamic(); }

}  // namespace

// Publishes the members to the runtime by name. Settings with rules go through their setters,
// while the underscored flags and `_curFrame` are plain variables that bypass them.
LUMEN_CLASS(animatlas::animate::SymbolParameters, "animatlas.animate.SymbolParameters", void) {
    b.constructor(&construct, 0, 4, {nullptr, "", nullptr, nullptr});
    b.var<&SymbolParameters::_parent>("_parent");
    b.var<&SymbolParameters::_filterBitmap>("_filterBitmap");
    b.var<&SymbolParameters::instance>("instance");
    b.property("type", &getType, &setType);
    b.property("loop", &getLoop, &setLoop);
    b.var<&SymbolParameters::reverse>("reverse");
    b.property<&SymbolParameters::get_firstFrame, &SymbolParameters::set_firstFrame>("firstFrame");
    b.var<&SymbolParameters::_curFrame>("_curFrame");
    b.var<&SymbolParameters::name>("name");
    b.property<&SymbolParameters::get_colorEffect, &SymbolParameters::set_colorEffect>("colorEffect");
    b.property<&SymbolParameters::get_cacheAsBitmap, &SymbolParameters::set_cacheAsBitmap>("cacheAsBitmap");
    b.var<&SymbolParameters::_cacheAsBitmap>("_cacheAsBitmap");
    b.var<&SymbolParameters::_renderDirty>("_renderDirty");
    b.var<&SymbolParameters::_layerDirty>("_layerDirty");
    b.property("_colorEffect", &noTransform, nullptr);
    b.var<&SymbolParameters::transformationPoint>("transformationPoint");
    b.property<&SymbolParameters::get_filters, &SymbolParameters::set_filters>("filters");
    b.filledVar<&SymbolParameters::cacheAsBitmapMatrix>("cacheAsBitmapMatrix");
    b.filledVar<&SymbolParameters::_cacheBitmapMatrix>("_cacheBitmapMatrix");
    b.method("set_type", &callSetType, 1, 1);
    b.method("set_loop", &callSetLoop, 1, 1);
    b.method<&SymbolParameters::set_firstFrame>("set_firstFrame");
    b.method<&SymbolParameters::set_colorEffect>("set_colorEffect");
    b.method<&SymbolParameters::set_filters>("set_filters");
    b.method<&SymbolParameters::get_cacheAsBitmap>("get_cacheAsBitmap");
    b.method<&SymbolParameters::set_cacheAsBitmap>("set_cacheAsBitmap");
    b.method("get__colorEffect", &callNoTransform, 0, 0);
    b.method<&SymbolParameters::update>("update");
    b.method<&SymbolParameters::reset>("reset");
    b.method<&SymbolParameters::destroy>("destroy");
}
