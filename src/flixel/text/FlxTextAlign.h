#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace flixel::text {

// Text alignment names: "left", "center", "right", "justify".
class FlxTextAlign : public runtime::Object {
    LUMEN_OBJECT(FlxTextAlign)
    // The canonical name of a script value; anything unknown is "left".
    static std::string normalize(const std::string& v);
};

}  // namespace flixel::text
