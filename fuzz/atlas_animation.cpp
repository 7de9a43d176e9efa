// The animation-file reader on arbitrary text: parse it as JSON, then walk it through the
// record types the way the atlas player does. Nothing here may crash, whatever the shapes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "animatlas/data/AnimAtlas.h"
#include "animatlas/data/Animation.h"
#include "animatlas/data/AnimationData.h"
#include "animatlas/data/AtlasSymbolInstance.h"
#include "animatlas/data/Bitmap.h"
#include "animatlas/data/Element.h"
#include "animatlas/data/Frame.h"
#include "animatlas/data/LayerType.h"
#include "animatlas/data/Layers.h"
#include "animatlas/data/Loop.h"
#include "animatlas/data/MetaData.h"
#include "animatlas/data/StageInstance.h"
#include "animatlas/data/SymbolData.h"
#include "animatlas/data/SymbolDictionary.h"
#include "animatlas/data/SymbolInstance.h"
#include "animatlas/data/SymbolT.h"
#include "animatlas/data/Timeline.h"
#include "runtime/JsonReader.h"
#include "runtime/ScriptException.h"

using namespace animatlas::data;
using runtime::Dynamic;

namespace {

template <class F>
void each(const Dynamic& list, F f) {
    if (runtime::ArrayObj* a = list.arrayPtr())
        for (const Dynamic& item : a->items) f(item);
}

void effects(const Dynamic& color, const Dynamic& filters) {
    // Parsing may give no effect, so the result is tested before `__create` is called on it.
    if (auto effect = AnimationData::parseColorEffect(AnimationData::fromColorJson(color))) effect->__create();
    AnimationData::fromFilterJson(filters);
}

// The results are dropped because the calls themselves are the test: `si` can be any non-null JSON
// value, including a number or a string, and each reader has to cope with it.
void instance(const Dynamic& si) {
    SymbolInstance::get_IN(si);
    symbolTypeOf(SymbolInstance::get_ST(si));
    loopOf(SymbolInstance::get_LP(si));
    loopReversed(SymbolInstance::get_LP(si));
    SymbolInstance::get_FF(si);
    SymbolInstance::get_SN(si);
    Dynamic trp = SymbolInstance::get_TRP(si);
    AnimationData::asNumber(AnimationData::setFieldBool(trp, std::array{runtime::Symbol("x")}));
    AnimationData::matrixOf(SymbolInstance::get_M3D(si));
    effects(SymbolInstance::get_C(si), SymbolInstance::get_F(si));
    Bitmap::get_N(SymbolInstance::get_bitmap(si));
}

void element(const Dynamic& e) {
    Dynamic si = Element::get_SI(e);
    // A symbol instance wins over an atlas one: when SI is present, ASI is not read. When SI is
    // null, the ASI readers run even if ASI is null too.
    if (!si.isNull()) return instance(si);
    Dynamic asi = Element::get_ASI(e);
    AnimationData::matrixOf(AtlasSymbolInstance::get_M3D(asi));
    AtlasSymbolInstance::get_N(asi);
    AtlasSymbolInstance::get_POS(asi);
}

// Goes from layers to frames to elements. The symbol name in an instance is read but not followed,
// so a symbol that refers to itself cannot make this walk endless.
void timeline(const Dynamic& tl) {
    each(Timeline::get_L(tl), [](const Dynamic& layer) {
        Layers::get_LN(layer);
        LayerType::of(layer).toDynamic();
        each(Layers::get_FR(layer), [](const Dynamic& f) {
            Frame::get_I(f);
            Frame::get_DU(f);
            Frame::get_N(f);
            effects(Frame::get_C(f), Frame::get_F(f));
            each(Frame::get_E(f), element);
        });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Dynamic file;
    try {
        // The input has no terminating zero, so its size has to go with the pointer.
        file = runtime::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const runtime::ScriptException&) {
        // Text that is not JSON is an ordinary outcome. Only the parse is inside the `try`: a
        // ScriptException from the walk below would leave this function and be reported as a
        // crash.
        return 0;
    }
    // The root need not be an object: a file holding just `5` parses and is walked like any other.
    Dynamic an = AnimAtlas::get_AN(file);
    Animation::get_N(an);
    Animation::get_SN(an);
    timeline(Animation::get_TL(an));
    // The stage instance goes through the same SI and ASI choice as an element of a frame.
    element(Animation::get_STI(an));
    each(SymbolDictionary::get_S(AnimAtlas::get_SD(file)), [](const Dynamic& s) {
        SymbolData::get_SN(s);
        timeline(SymbolData::get_TL(s));
    });
    MetaData::get_FRT(AnimAtlas::get_MD(file));
    return 0;
}
