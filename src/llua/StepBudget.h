#pragma once
// Where a library function of ours that can run long (a pattern match, a text it builds)
// looks at the script watch: the count hook never fires inside C code, so such a function
// counts its own steps and, every few thousand, stops with the time-limit error once the
// call it runs in is out of time. It also holds what it builds to the text limit of the game.
#include <lua.hpp>

#include <cstddef>

namespace llua {

class StepBudget {
public:
    explicit StepBudget(lua_State* L) : L_(L) {}
    void step() {
        if (--left_ == 0) [[unlikely]]
            look();
    }
    // Raises the text-limit error when a text of `bytes` would pass the limit.
    void checkLength(size_t bytes) const;

private:
    static constexpr unsigned kStepsBetweenLooks = 4096;
    void look();
    lua_State* L_;
    unsigned left_ = kStepsBetweenLooks;
};

}  // namespace llua
