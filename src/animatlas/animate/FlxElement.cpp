/*
 * Builds one placed item of a keyframe, either a piece of the sprite map or a symbol instance, and
 * registers its class with the runtime. The path from an atlas record runs through fromJSON, which
 * gathers symbol parameters if the record has them, reduces a 4x4 matrix to a 2D one and passes
 * the results to the constructor. Later changes go through the setters, which call noteWrite and,
 * for a new bitmap name, flag cached symbol parameters for redrawing.
 */
#include "animatlas/animate/FlxElement.h"
#include "animatlas/animate/FlxKeyFrame.h"

#include "animatlas/data/AnimationData.h"
#include "animatlas/data/AtlasSymbolInstance.h"
#include "animatlas/data/Bitmap.h"
#include "animatlas/data/Element.h"
#include "animatlas/data/SymbolInstance.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace animatlas::animate {

using runtime::Dynamic;

FlxElement::FlxElement(std::optional<std::string> bitmapName, runtime::Ref<SymbolParameters> params,
                       runtime::Ref<flixel::math::FlxMatrix> m) {
    // Runs before symbol is assigned, so set_bitmap finds no parameters here and construction
    // never flags them dirty.
    set_bitmap(std::move(bitmapName));
    symbol = std::move(params);
    if (symbol) symbol->_parent = this;
    // set_matrix(nullptr) does nothing useful while no matrix exists, so the default is made here;
    // otherwise matrix would stay null.
    set_matrix(m ? std::move(m) : runtime::make<flixel::math::FlxMatrix>());
}

// The parameters are reference counted and can outlive this element, so their bare back pointer is
// cleared. The comparison spares parameters that another element has since taken over.
FlxElement::~FlxElement() {
    if (symbol && symbol->_parent == this) symbol->_parent = nullptr;
}

std::optional<std::string> FlxElement::set_bitmap(std::optional<std::string> value) {
    noteWrite();
    // The comparison must come before the move below overwrites the old name. Assigning the same
    // name again raises no redraw.
    if (value != bitmap && symbol && symbol->get_cacheAsBitmap()) symbol->_renderDirty = true;
    bitmap = std::move(value);
    return bitmap;
}

// Null means reset, not remove: the existing matrix object turns into identity in place, so
// whoever shares it sees the change. The argument is returned as given, so a reset returns null
// although matrix is still set.
runtime::Ref<flixel::math::FlxMatrix> FlxElement::set_matrix(runtime::Ref<flixel::math::FlxMatrix> value) {
    noteWrite();
    if (value) {
        matrix = value;
    } else if (matrix) {
        matrix->noteWrite();
        matrix->identity();
    }
    return value;
}

void FlxElement::destroy() {
    _parent = nullptr;
    if (symbol) symbol->destroy();
    set_bitmap(std::nullopt);
    set_matrix(nullptr);
}

std::string FlxElement::toString() const {
    return "{matrix: " + runtime::toString(Dynamic(matrix)) + ", bitmap: " + bitmap.value_or("null") + "}";
}

// The presence of SI decides the kind of element. With it, symbol parameters are filled and the
// bitmap name comes from the instance's own bitmap record; without it, ASI supplies name and
// matrix, and params stays null.
runtime::Ref<FlxElement> FlxElement::fromJSON(const Dynamic& element) {
    using data::AnimationData;
    const Dynamic si = data::Element::get_SI(element);
    runtime::Ref<SymbolParameters> params;
    Dynamic m3d;
    std::optional<std::string> bitmapName;
    if (!si.isNull()) {
        params = runtime::make<SymbolParameters>();
        params->instance = data::SymbolInstance::get_IN(si).value_or("");
        params->set_type(data::symbolTypeOf(data::SymbolInstance::get_ST(si)));
        const auto lp = data::SymbolInstance::get_LP(si);
        params->set_loop(data::loopOf(lp));
        params->reverse = data::loopReversed(lp);
        params->set_firstFrame(data::SymbolInstance::get_FF(si));
        params->set_colorEffect(AnimationData::fromColorJson(data::SymbolInstance::get_C(si)));
        params->name = data::SymbolInstance::get_SN(si);
        // A record without a transformation point pivots at its origin.
        const Dynamic trp = data::SymbolInstance::get_TRP(si);
        Dynamic px, py;
        if (!trp.isNull()) {
            runtime::tryGetField(trp, "x", px);
            runtime::tryGetField(trp, "y", py);
        }
        params->transformationPoint = flixel::math::FlxPoint::weak(AnimationData::asNumber(px), AnimationData::asNumber(py));
        params->set_filters(AnimationData::fromFilterJson(data::SymbolInstance::get_F(si)));
        m3d = data::SymbolInstance::get_M3D(si);
        bitmapName = data::Bitmap::get_N(data::SymbolInstance::get_bitmap(si));
    } else {
        const Dynamic asi = data::Element::get_ASI(element);
        m3d = data::AtlasSymbolInstance::get_M3D(asi);
        bitmapName = data::AtlasSymbolInstance::get_N(asi);
    }
    // A symbol instance whose matrix cannot be read keeps these zeros, while an atlas sprite gets
    // identity.
    std::array<double, 16> m{};
    const auto read = AnimationData::matrixOf(m3d);
    if (read)
        m = *read;
    else if (si.isNull())
        m = AnimationData::kIdentity;
    // Entries 0, 1, 4 and 5 carry scale and rotation, 12 and 13 the translation; the other ten
    // play no part in 2D.
    auto matrix = runtime::make<flixel::math::FlxMatrix>(m[0], m[1], m[4], m[5], m[12], m[13]);
    // The export tool's older layout places a piece by its position instead of a matrix: an
    // atlas sprite without a matrix stands at its position, and a symbol's bitmap at its
    // position inside the instance.
    const Dynamic position = si.isNull() ? (read ? Dynamic() : data::AtlasSymbolInstance::get_POS(data::Element::get_ASI(element)))
                                         : data::Bitmap::get_POS(data::SymbolInstance::get_bitmap(si));
    if (!position.isNull()) {
        Dynamic px, py;
        runtime::tryGetField(position, "x", px);
        runtime::tryGetField(position, "y", py);
        flixel::math::FlxMatrix placed(1, 0, 0, 1, AnimationData::asNumber(px), AnimationData::asNumber(py));
        // The order matters: the position applies first, then the matrix. Position (10, 5) with a
        // matrix that scales by 2 and moves x by 100 ends at (10*2+100, 5*2) = (120, 10).
        placed.concat(*matrix);
        matrix->copyFrom(placed);
    }
    return runtime::make<FlxElement>(std::move(bitmapName), std::move(params), std::move(matrix));
}

}  // namespace animatlas::animate

LUMEN_CLASS(animatlas::animate::FlxElement, "animatlas.animate.FlxElement", void) {
    using animatlas::animate::FlxElement;
    using animatlas::animate::SymbolParameters;
    b.constructor<std::optional<std::string>, runtime::Ref<SymbolParameters>, runtime::Ref<flixel::math::FlxMatrix>>(
        {nullptr, nullptr, nullptr});
    b.var<&FlxElement::_parent>("_parent");
    b.var<&FlxElement::symbol>("symbol");
    // Registered with their setters, so a write from the runtime side also gets the redraw flag
    // and the reset on null.
    b.property<&FlxElement::get_bitmap, &FlxElement::set_bitmap>("bitmap");
    b.property<&FlxElement::get_matrix, &FlxElement::set_matrix>("matrix");
    b.method<&FlxElement::set_bitmap>("set_bitmap");
    b.method<&FlxElement::set_matrix>("set_matrix");
    b.method<&FlxElement::destroy>("destroy");
    b.method<&FlxElement::toString>("toString");
    b.staticMethod<&FlxElement::fromJSON>("fromJSON");
}
