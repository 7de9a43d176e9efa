#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace backend {

// At start-up, points the audio library at plugins/alsoft.ini beside the executable
// (ALSOFT_CONF), before any sound is opened.
class ALSoftConfig : public runtime::Object {
    LUMEN_OBJECT(ALSoftConfig)
    // The value for an executable path: its folder followed by "/plugins/alsoft.ini".
    static std::string configPathFor(const std::string& executablePath);
};

}  // namespace backend
