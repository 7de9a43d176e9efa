#include "shaders/CRT.h"

#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace shaders {

CRT::CRT() : shader(runtime::make<TRC>()) {
    if (auto* p = shader->parameter("iTime")) p->value = runtime::makeArray({0.0});
}

void CRT::update(double elapsed) {
    auto* p = shader->parameter("iTime");
    if (!p) return;
    // The uniform is the clock, so a value a script wrote is carried on from.
    const runtime::ArrayObj* arr = p->value.arrayPtr();
    const double now = arr && !arr->items.empty() ? runtime::toFloat(arr->items[0]) : 0.0;
    p->value = runtime::makeArray({now + elapsed});
}

}  // namespace shaders

LUMEN_CLASS(shaders::CRT, "shaders.CRT", void) {
    using shaders::CRT;
    b.constructor<>();
    b.var<&CRT::shader>("shader");
    b.method<&CRT::update>("update");
}
