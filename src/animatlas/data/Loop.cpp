/*
 * Interprets an instance's LP text as a play mode plus a direction, and converts modes to and from
 * script enum values.
 */
#include "animatlas/data/Loop.h"

#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"

namespace animatlas::data {

const runtime::EnumInfo& loopEnum() {
    // The order must match the Loop enumerators, since both conversions cast between enumerator
    // and index.
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum("animatlas.data.Loop", {{"Loop", 0}, {"PlayOnce", 0}, {"SingleFrame", 0}});
    return e;
}

namespace {
[[maybe_unused]] const bool registered = (loopEnum(), true);
}

runtime::Dynamic toDynamic(Loop loop) { return loopEnum().create(static_cast<int>(loop)); }

runtime::Dynamic toDynamic(const std::optional<Loop>& loop) { return loop ? toDynamic(*loop) : runtime::Dynamic(); }

std::optional<Loop> loopFromDynamic(const runtime::Dynamic& v) {
    const runtime::EnumValueObj* e = v.enumValuePtr();
    // Comparing the address of the enum info rejects values of other enums, whose index could
    // otherwise pass for a mode.
    if (!e || e->enumInfo != &loopEnum()) return std::nullopt;
    return static_cast<Loop>(e->index);
}

Loop loopOf(const std::optional<std::string>& lp) {
    std::string mode = lp.value_or("LP");
    // "POR" is cut to "PO" and gives PlayOnce; without an R, find returns npos and substr keeps
    // the whole text.
    mode = mode.substr(0, mode.find('R'));
    if (mode == "PO" || mode == "playonce") return Loop::PlayOnce;
    if (mode == "SF" || mode == "singleframe") return Loop::SingleFrame;
    return Loop::Loop;
}

bool loopReversed(const std::optional<std::string>& lp) { return lp && lp->find('R') != std::string::npos; }

}  // namespace animatlas::data
