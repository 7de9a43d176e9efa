/*
 * Maps an instance's ST text to a symbol kind, and converts kinds to and from script enum values.
 */
#include "animatlas/data/SymbolT.h"

#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"

namespace animatlas::data {

const runtime::EnumInfo& symbolTEnum() {
    // Entry order must match the SymbolT enumerators, as the conversions cast straight between
    // them and the index.
    static const runtime::EnumInfo& e =
        runtime::Registry::defineEnum("animatlas.data.SymbolT", {{"Graphic", 0}, {"MovieClip", 0}, {"Button", 0}});
    return e;
}

namespace {
// Defines the enum during static initialisation, without waiting for a first conversion.
[[maybe_unused]] const bool registered = (symbolTEnum(), true);
}

runtime::Dynamic toDynamic(SymbolT type) { return symbolTEnum().create(static_cast<int>(type)); }

runtime::Dynamic toDynamic(const std::optional<SymbolT>& type) { return type ? toDynamic(*type) : runtime::Dynamic(); }

std::optional<SymbolT> symbolTFromDynamic(const runtime::Dynamic& v) {
    const runtime::EnumValueObj* e = v.enumValuePtr();
    if (!e || e->enumInfo != &symbolTEnum()) return std::nullopt;
    return static_cast<SymbolT>(e->index);
}

SymbolT symbolTypeOf(const std::optional<std::string>& st) {
    // An empty optional equals no text, so it falls through to Graphic; the comparison is
    // case-sensitive, so "Button" does too.
    if (st == "B" || st == "button") return SymbolT::Button;
    if (st == "MC" || st == "movieclip") return SymbolT::MovieClip;
    return SymbolT::Graphic;
}

}  // namespace animatlas::data
