#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The root of an animation file: the main animation, the symbol library and the file-wide settings.
class AnimAtlas : public runtime::Object {
    LUMEN_OBJECT(AnimAtlas)

    static runtime::Dynamic get_AN(const runtime::Dynamic& record);  // "AN", "ANIMATION"
    static runtime::Dynamic get_SD(const runtime::Dynamic& record);  // "SD", "SYMBOL_DICTIONARY"
    static runtime::Dynamic get_MD(const runtime::Dynamic& record);  // "MD", "metadata"
};

}  // namespace animatlas::data
