#include "runtime/ArrayObj.h"

#include "runtime/ClassBuilder.h"
#include "runtime/ScriptException.h"

namespace runtime {

// Bounds a write far past the end, so a bad index cannot allocate without limit.
constexpr int64_t kMaxArrayLength = int64_t(1) << 26;

void ArrayObj::set(int64_t i, Dynamic v) {
    if (i < 0) return;
    if (i >= kMaxArrayLength) throwError("Array index out of range: " + std::to_string(i));
    if (static_cast<size_t>(i) >= items.size()) items.resize(static_cast<size_t>(i) + 1);
    items[static_cast<size_t>(i)] = std::move(v);
}

}  // namespace runtime

LUMEN_CLASS(runtime::ArrayObj, "Array", void) {
    b.property<&runtime::ArrayObj::length>("length");
}
