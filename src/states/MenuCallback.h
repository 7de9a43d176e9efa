#pragma once
// A C++ action as a framework callback (timer, tween, flicker, sound completion), which the
// framework calls with arguments the menus do not need.
#include <functional>

#include "runtime/FunctionObj.h"

namespace states {

inline runtime::Dynamic menuCallback(std::function<void()> action) {
    return runtime::Dynamic(runtime::makeFunction([action = std::move(action)](runtime::Args) {
        action();
        return runtime::Dynamic();
    }));
}

}  // namespace states
