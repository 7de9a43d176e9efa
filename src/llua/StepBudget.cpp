#include "llua/StepBudget.h"

#include <exception>

#include "llua/Watchdog.h"
#include "runtime/StringObj.h"

namespace llua {

void StepBudget::look() {
    left_ = kStepsBetweenLooks;
    Watchdog::stopIfTimeUp(L_);
}

void StepBudget::checkLength(size_t bytes) const {
    if (bytes <= runtime::StringObj::kMaxBytes) return;
    luaL_where(L_, 1);
    try {
        runtime::StringObj::checkLength(bytes);
    } catch (const std::exception& e) {
        lua_pushstring(L_, e.what());  // the game's one text for it; raised outside the handler
    }
    lua_concat(L_, 2);
    lua_error(L_);
}

}  // namespace llua
