#pragma once
#include "runtime/ClassInfo.h"
#include "runtime/FunctionObj.h"

namespace runtime {

// A method read as a value: the receiver and the member, called later.
class BoundMethod final : public FunctionObj {
public:
    BoundMethod(Dynamic self, const Member* member) : self_(std::move(self)), member_(member) {}
    Dynamic call(Args args) override;
    int arity() const override { return member_->maxArgs; }
    bool sameAs(const FunctionObj& other) const override;
    const Dynamic& self() const { return self_; }

private:
    Dynamic self_;
    const Member* member_;
};

}  // namespace runtime
