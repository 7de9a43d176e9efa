/*
 * Turns the loosely typed records of an animation file into colour effects, filters and plain
 * values. The record readers find fields through `setFieldBool`, which tries a list of alternative
 * keys, and convert them with the small `as...` helpers. Colours take two steps: `fromColorJson`
 * makes a ColorEffect value, and `parseColorEffect` turns that into an effect object. Filters take
 * one, in `fromFilterJson`. No state is kept between calls.
 */
#include "animatlas/data/AnimationData.h"

#include <algorithm>
#include <vector>

#include "animatlas/data/AdjustColorFilter.h"
#include "animatlas/data/BevelFilter.h"
#include "animatlas/data/BlurFilter.h"
#include "animatlas/data/ColorEffect.h"
#include "animatlas/data/ColorEffects.h"
#include "animatlas/data/GlowFilter.h"
#include "animatlas/effects/FlxAdvanced.h"
#include "animatlas/effects/FlxAlpha.h"
#include "animatlas/effects/FlxBrightness.h"
#include "animatlas/effects/FlxTint.h"
#include "animatlas/filters/BevelFilter.h"
#include "animatlas/motion/AdjustColor.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "openfl/filters/BlurFilter.h"
#include "openfl/filters/ColorMatrixFilter.h"
#include "openfl/filters/GlowFilter.h"
#include "runtime/AnonObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Values.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

// Despite its name mostly a reader: without a value it returns the first field found among
// `names`, in their order. With a value it writes that under the first name only and returns it. A
// record that is not an object gives null and nothing is written.
Dynamic AnimationData::setFieldBool(const Dynamic& record, std::span<const Symbol> names, const Dynamic& value) {
    runtime::AnonObj* obj = record.anonPtr();
    if (!obj) return {};
    for (Symbol name : names) {
        if (!value.isNull()) {
            obj->set(name, value);
            return value;
        }
        // A field that is present but null ends the search too; later names are not tried.
        if (const Dynamic* found = obj->find(name)) return *found;
    }
    return {};
}

// Null stays "no text" instead of becoming the string "null", so callers can supply a default with
// `value_or`.
std::optional<std::string> AnimationData::asText(const Dynamic& v) {
    if (v.isNull()) return std::nullopt;
    return v.isString() ? v.stringValue() : runtime::toString(v);
}

int32_t AnimationData::asInt(const Dynamic& v) { return runtime::toInt(v); }

double AnimationData::asNumber(const Dynamic& v) { return runtime::toFloat(v); }

bool AnimationData::asFlag(const Dynamic& v) { return asInt(v) != 0; }

// Anything but an array becomes null, so callers need only one test.
Dynamic AnimationData::asList(const Dynamic& v) { return v.isArray() ? v : Dynamic(); }

// Accepts a plain array or a keyed object and gives none for anything else. Slots without a value
// stay 0, and values beyond the sixteenth are dropped.
std::optional<std::array<double, 16>> AnimationData::matrixOf(const Dynamic& m3d) {
    std::array<double, 16> m{};
    if (runtime::ArrayObj* list = m3d.arrayPtr()) {
        for (size_t i = 0; i < m.size() && i < list->items.size(); ++i) m[i] = asNumber(list->items[i]);
        return m;
    }
    runtime::AnonObj* obj = m3d.anonPtr();
    if (!obj) return std::nullopt;
    // Keyed form ("m00" ... "m33"): values go in the order of the number after the letter.
    std::vector<std::pair<int32_t, const Dynamic*>> keyed;
    for (const auto& f : obj->fields()) {
        const std::string& key = f.name.str();
        // "m12" sorts as 12. An empty key is handled apart because `substr(1)` on it would throw.
        // The pointers lead into the record, which must not change before they are read below.
        keyed.emplace_back(key.empty() ? 0 : asInt(Dynamic(std::string_view(key).substr(1))), &f.value);
    }
    // Sorted because fields may come in any order. Rank decides the slot, not the number itself:
    // 0, 1, 2, 3, 10 fill slots 0 to 4. Equal numbers keep their field order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < m.size() && i < keyed.size(); ++i) m[i] = asNumber(*keyed[i].second);
    return m;
}

// Drops the first character, whatever it is, and reads the rest as hexadecimal: "#FF8000" gives
// 16744448. Reading stops at the first other character, so "#12G4" gives 18. Missing or empty text
// gives 0.
int32_t AnimationData::colorFromString(const std::optional<std::string>& text) {
    std::string_view digits = text && !text->empty() ? std::string_view(*text).substr(1) : std::string_view();
    int64_t value = 0;
    for (char c : digits) {
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) break;
        // Capped at every digit, so long text cannot overflow: "#FFFFFFFF" ends at 2147483647.
        value = std::min<int64_t>(value * 16 + d, INT32_MAX);
    }
    return static_cast<int32_t>(value);
}

// Each mode has a short and a long spelling. No record means no effect, silently; an unknown or
// missing mode also gives no effect but logs a warning.
Dynamic AnimationData::fromColorJson(const Dynamic& color) {
    if (color.isNull()) return ColorEffect::none();
    std::optional<std::string> mode = ColorEffects::get_M(color);
    if (mode == "T" || mode == "Tint") return ColorEffect::tint(colorFromString(ColorEffects::get_TC(color)), ColorEffects::get_TM(color));
    if (mode == "CA" || mode == "Alpha") return ColorEffect::alpha(ColorEffects::get_AM(color));
    if (mode == "CBRT" || mode == "Brightness") return ColorEffect::brightness(ColorEffects::get_BRT(color));
    if (mode == "AD" || mode == "Advanced") {
        // Every field is set, so a missing multiplier makes its channel 0.
        auto t = runtime::make<openfl::geom::ColorTransform>();
        t->redMultiplier = ColorEffects::get_RM(color);
        t->redOffset = ColorEffects::get_RO(color);
        t->greenMultiplier = ColorEffects::get_GM(color);
        t->greenOffset = ColorEffects::get_GO(color);
        t->blueMultiplier = ColorEffects::get_BM(color);
        t->blueOffset = ColorEffects::get_BO(color);
        t->alphaMultiplier = ColorEffects::get_AM(color);
        t->alphaOffset = ColorEffects::get_AO(color);
        return ColorEffect::advanced(Dynamic(t));
    }
    flixel::FlxG::log()->warn(Dynamic("color Effect mode \"" + mode.value_or("null") + "\" is invalid or not supported!"));
    return ColorEffect::none();
}

// Chooses by constructor name and returns null for "None" and for anything that is not an enum
// value. The argument order must match what `fromColorJson` passes, such as colour then multiplier
// for a tint.
runtime::Ref<effects::FlxColorEffect> AnimationData::parseColorEffect(const Dynamic& effect) {
    runtime::EnumValueObj* v = effect.enumValuePtr();
    if (!v) return nullptr;
    const std::string& name = v->name();
    // An argument that was not given reads as null instead of running past the end.
    auto arg = [&](size_t i) { return i < v->args.size() ? v->args[i] : Dynamic(); };
    if (name == "None") return nullptr;
    if (name == "Tint") return runtime::make<effects::FlxTint>(runtime::toInt(arg(0)), runtime::toFloat(arg(1)));
    if (name == "Alpha") return runtime::make<effects::FlxAlpha>(runtime::toFloat(arg(0)));
    if (name == "Brightness") return runtime::make<effects::FlxBrightness>(runtime::toFloat(arg(0)));
    if (name == "Advanced") return runtime::make<effects::FlxAdvanced>(runtime::Ref<openfl::geom::ColorTransform>(arg(0).as<openfl::geom::ColorTransform>()));
    // Other constructor names get the plain base effect, not null.
    return runtime::make<effects::FlxColorEffect>();
}

// Null gives null, while a value that is not an object gives an empty list. Filters are listed in
// the order of the record's fields, and keys that are not recognised are skipped without a
// message.
runtime::Ref<runtime::ArrayObj> AnimationData::fromFilterJson(const Dynamic& filters) {
    if (filters.isNull()) return nullptr;
    auto list = runtime::makeArray();
    runtime::AnonObj* obj = filters.anonPtr();
    if (!obj) return list;
    for (const auto& [key, f] : obj->fields()) {
        const std::string& k = key.str();
        if (k == "GF" || k == "GlowFilter") {
            // The blur sizes and quality are read by the BlurFilter record reader here and for
            // bevels, since the three records share those fields. Unqualified filter names are the
            // readers in this namespace; the qualified ones are the filters built.
            list->items.emplace_back(runtime::make<openfl::filters::GlowFilter>(
                colorFromString(GlowFilter::get_C(f)), GlowFilter::get_A(f), BlurFilter::get_BLX(f), BlurFilter::get_BLY(f),
                GlowFilter::get_STR(f), BlurFilter::get_Q(f), GlowFilter::get_IN(f), GlowFilter::get_KK(f)));
        } else if (k == "BLF" || k == "BlurFilter") {
            list->items.emplace_back(runtime::make<openfl::filters::BlurFilter>(BlurFilter::get_BLX(f), BlurFilter::get_BLY(f), BlurFilter::get_Q(f)));
        } else if (k == "ACF" || k == "AdjustColorFilter") {
            // The four settings are folded into one flat matrix, so the result is an ordinary
            // ColorMatrixFilter that no longer knows them.
            auto adjust = runtime::make<motion::AdjustColor>();
            adjust->set_hue(AdjustColorFilter::get_H(f));
            adjust->set_brightness(AdjustColorFilter::get_BRT(f));
            adjust->set_contrast(AdjustColorFilter::get_CT(f));
            adjust->set_saturation(AdjustColorFilter::get_SAT(f));
            list->items.emplace_back(runtime::make<openfl::filters::ColorMatrixFilter>(runtime::fromDynamic<std::vector<double>>(Dynamic(adjust->calculateFinalFlatArray()))));
        } else if (k == "BF" || k == "BevelFilter") {
            // `filters::` names the namespace, not the parameter: lookup before `::` ignores
            // variables. A bevel without a type is "inner".
            list->items.emplace_back(runtime::make<filters::BevelFilter>(
                BevelFilter::get_DST(f), BevelFilter::get_AL(f), colorFromString(BevelFilter::get_HC(f)), BevelFilter::get_HA(f),
                colorFromString(BevelFilter::get_SC(f)), BevelFilter::get_SA(f), BlurFilter::get_BLX(f), BlurFilter::get_BLY(f),
                BevelFilter::get_STR(f), BlurFilter::get_Q(f), BevelFilter::get_TP(f).value_or("inner"), BevelFilter::get_KK(f)));
        }
    }
    return list;
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::AnimationData, "animatlas.data.AnimationData", void) {
    using animatlas::data::AnimationData;
    using runtime::Dynamic;
    // Bound by hand because the names arrive as a runtime array and must become Symbols first. The
    // third argument defaults to null, which makes the call a read.
    b.staticMethod(
        "setFieldBool",
        +[](runtime::Object*, runtime::Args args) -> Dynamic {
            std::vector<runtime::Symbol> names;
            // If the second argument is not an array, `names` stays empty and the call returns
            // null.
            if (runtime::ArrayObj* list = args[1].arrayPtr())
                for (const Dynamic& n : list->items) names.emplace_back(runtime::fromDynamic<std::string>(n));
            return AnimationData::setFieldBool(args[0], names, args[2]);
        },
        2, 3, {Dynamic()});
    b.staticMethod<&AnimationData::colorFromString>("colorFromString");
    b.staticMethod<&AnimationData::fromColorJson>("fromColorJson");
    // Called without an argument it gets the "none" effect.
    b.staticMethod<&AnimationData::parseColorEffect>("parseColorEffect", {animatlas::data::ColorEffect::none()});
    b.staticMethod<&AnimationData::fromFilterJson>("fromFilterJson");
}
