#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace backend {

// A callback that runs once when the song position reaches `time` (ms).
class EventStep : public runtime::Object {
    LUMEN_OBJECT(EventStep)
    // `unit` is "step" (also for null or any other text), "beat" or "time" (value in ms).
    EventStep(double value, runtime::Dynamic func, const std::string& unit = "step");

    bool passed = false;
    runtime::Dynamic func;
    double time = 0;
};

}  // namespace backend
