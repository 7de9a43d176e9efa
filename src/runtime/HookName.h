#pragma once
// A hook's name interned once for the whole game: each name gets a slot, so a script host can
// keep what it resolved for that name (a Lua state its own copy of the name as a Lua string)
// in a plain array instead of hashing the text again on every call.
#include <cstddef>
#include <string>

#include "runtime/Symbol.h"

namespace runtime {

class HookName {
public:
    // The same object for the same text, for the life of the game.
    static const HookName& of(const std::string& text);

    const std::string text;
    const Symbol symbol;
    // Dense from zero, in the order names were first seen.
    const size_t slot;

private:
    HookName(const std::string& text, size_t slot) : text(text), symbol(text), slot(slot) {}
};

}  // namespace runtime
