/*
 * Turns a position given in beats, steps or milliseconds into a single time, once, at
 * construction. Nothing here recomputes it later, and scripts can read and write the result.
 */
#include "backend/EventStep.h"

#include "backend/Conductor.h"
#include "runtime/Log.h"

namespace backend {

EventStep::EventStep(double value, runtime::Dynamic f, const std::string& unit) {
    if (unit == "beat") {
        // The converter's result is kept as milliseconds, as the log line below prints it.
        time = Conductor::beatToSeconds(value);
        LUMEN_LOG("[DEBUG] event at beat " + runtime::formatFloat(value) + ": " + runtime::formatFloat(time) + " ms");
    } else if (unit == "time") {
        time = value;
    } else {
        time = Conductor::stepToSeconds(value);
    }
    func = std::move(f);
}

}  // namespace backend

LUMEN_CLASS(backend::EventStep, "backend.EventStep", void) {
    using backend::EventStep;
    b.constructor(+[](runtime::Args a) -> runtime::Ref<runtime::Object> {
        // A missing or null third argument means steps.
        std::string unit = a.size() > 2 && !a[2].isNull() ? runtime::toString(a[2]) : "step";
        return runtime::make<EventStep>(runtime::toFloat(a[0]), a.size() > 1 ? a[1] : runtime::Dynamic(), unit);
    }, 2, 3);
    b.var<&EventStep::passed>("passed");
    b.var<&EventStep::func>("func");
    b.var<&EventStep::time>("time");
}
