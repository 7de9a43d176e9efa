#include "animatlas/data/SymbolT.h"

#include "runtime/Registry.h"

namespace animatlas::data {

const runtime::EnumInfo& symbolTEnum() {
    static const runtime::EnumInfo& e =
        runtime::Registry::defineEnum("animatlas.data.SymbolT", {{"Graphic", 0}, {"MovieClip", 0}, {"Button", 0}});
    return e;
}

namespace {
[[maybe_unused]] const bool registered = (symbolTEnum(), true);
}

runtime::Dynamic toDynamic(SymbolT type) { return symbolTEnum().create(static_cast<int>(type)); }

SymbolT symbolTypeOf(const std::optional<std::string>& st) {
    if (st == "B" || st == "button") return SymbolT::Button;
    if (st == "MC" || st == "movieclip") return SymbolT::MovieClip;
    return SymbolT::Graphic;
}

}  // namespace animatlas::data
