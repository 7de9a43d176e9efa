#pragma once
// A list of listeners called in order on `dispatch` (functions of the script runtime, so C++
// and scripts can both listen). Listeners added with addOnce are removed after one call.
#include <vector>

#include "runtime/ClassBuilder.h"

namespace flixel::util {

class FlxSignal : public runtime::Object {
    LUMEN_OBJECT(FlxSignal)
    void add(const runtime::Dynamic& listener);
    void addOnce(const runtime::Dynamic& listener);
    void remove(const runtime::Dynamic& listener);
    bool has(const runtime::Dynamic& listener) const;
    void removeAll() { listeners_.clear(); }
    void dispatch(runtime::Args args);
    size_t size() const { return listeners_.size(); }

private:
    struct Listener {
        runtime::Dynamic fn;
        bool once;
    };
    std::vector<Listener> listeners_;
};

}  // namespace flixel::util
