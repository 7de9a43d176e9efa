#pragma once
// A hook's name interned once for the whole game: each name gets a slot, so a script host can
// keep what it resolved for that name (HScript, where in its variables the hook was found) in
// a plain array instead of hashing the text again on every call, and name the last hook it
// ran without a copy. (A Lua state interns the text itself: that costs it less than a kept
// reference, see ZestroLua::callHook.)
//
// Scripts call hooks by names they make (a new one every frame, if they like), so the table
// keeps at most kMaxKept names: a text that comes after the table is full is called by a name
// made for that call alone, with no slot (hosts cache nothing for it) and no new symbol.
#include <cstddef>
#include <optional>
#include <string>

#include "runtime/Symbol.h"

namespace runtime {

class HookName {
public:
    static constexpr size_t kMaxKept = 4096;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    // The same object for the same text, for the life of the game: for the names the code
    // itself spells.
    static const HookName& of(const std::string& text);
    // For a text a script gives: the kept name while the table has room for it, else one made
    // in `spare` for as long as the caller holds it.
    static const HookName& of(const std::string& text, std::optional<HookName>& spare);

    // A name that is not kept: no slot, and the symbol only when the text has one already
    // (else the empty one, which names nothing a script defines).
    explicit HookName(const std::string& text) : text(text), symbol(Symbol::existing(text)), slot(kNoSlot) {}

    bool kept() const { return slot != kNoSlot; }

    const std::string text;
    const Symbol symbol;
    // Dense from zero, in the order names were first kept; kNoSlot for a name not kept.
    const size_t slot;

private:
    HookName(const std::string& text, size_t slot) : text(text), symbol(text), slot(slot) {}
    static const HookName* find(const std::string& text, bool keepAlways);
};

}  // namespace runtime
