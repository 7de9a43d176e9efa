#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace flixel::util {

// Text helpers the game calls by name.
class FlxStringUtil : public runtime::Object {
    LUMEN_OBJECT(FlxStringUtil)
    // Seconds as "m:ss", with ".hh" hundredths when showMS.
    static std::string formatTime(double seconds, bool showMS = false);
};

}  // namespace flixel::util
