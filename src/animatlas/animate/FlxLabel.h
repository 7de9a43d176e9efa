#pragma once
// A named frame with callbacks, for scripts. The symbols' own labels are named keyframes
// (FlxKeyFrame); this record is not part of them.
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace animatlas::animate {

class FlxLabel : public runtime::Object {
    LUMEN_OBJECT(FlxLabel)
    explicit FlxLabel(std::optional<std::string> name = std::nullopt, int32_t frame = 0)
        : frame(frame), name(std::move(name)), callbacks(runtime::makeArray()) {}

    int32_t frame = 0;
    std::optional<std::string> name;
    runtime::Ref<runtime::ArrayObj> callbacks;  // functions without arguments

    void fireCallbacks();
    // A new empty list: a list someone else still holds keeps its functions.
    void removeCallbacks() { callbacks = runtime::makeArray(); }
    std::string toString() const;
};

}  // namespace animatlas::animate
