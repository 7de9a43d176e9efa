/*
 * Calls a stored member on its receiver, and compares such pairs by content.
 */
#include "runtime/BoundMethod.h"

namespace runtime {

Dynamic BoundMethod::call(Args args) {
    Object* o = self_.objectPtr();
    // A destroyed receiver yields null; the member never runs.
    if (o && o->isDestroyed()) return Dynamic();
    return member_->invoke(o, args);
}

bool BoundMethod::sameAs(const FunctionObj& other) const {
    auto* b = dynamic_cast<const BoundMethod*>(&other);
    return b && b->member_ == member_ && b->self_.same(self_);
}

}  // namespace runtime
