/*
 * Derives a layer's kind from the texts that Layers reads, and converts it to a script enum value.
 */
#include "animatlas/data/LayerType.h"

#include "animatlas/data/Layers.h"
#include "runtime/Registry.h"

namespace animatlas::data {

const runtime::EnumInfo& LayerType::enumInfo() {
    // The entries must keep the order of Kind, because toDynamic uses the Kind number as the
    // index.
    static const runtime::EnumInfo& e =
        runtime::Registry::defineEnum("animatlas.data.LayerType", {{"Normal", 0}, {"Clipper", 0}, {"Clipped", 1}, {"Folder", 0}});
    return e;
}

namespace {
[[maybe_unused]] const bool registered = (LayerType::enumInfo(), true);
}

LayerType LayerType::of(const runtime::Dynamic& layer) {
    // LT is tested first, so a record with both LT and Clpb becomes a Clipper and its Clpb name is
    // dropped.
    if (Layers::get_LT(layer)) return {Kind::Clipper, {}};
    if (auto clip = Layers::get_Clpb(layer)) return {Kind::Clipped, *clip};
    return {};
}

runtime::Dynamic LayerType::toDynamic() const {
    // Clipped is the one entry declared with a parameter, so only it passes a name.
    if (kind == Kind::Clipped) return enumInfo().create(static_cast<int>(kind), {runtime::Dynamic(clippedBy)});
    return enumInfo().create(static_cast<int>(kind));
}

}  // namespace animatlas::data
