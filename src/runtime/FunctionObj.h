#pragma once
#include <concepts>
#include <functional>
#include <string>

#include "runtime/Dynamic.h"

namespace runtime {

// A callable value: a native function, a method bound to its receiver, or a script closure
// (the script hosts subclass this). `arity` is the number of declared parameters, or -1 for
// a variadic function that takes any number.
class FunctionObj : public Object {
public:
    FunctionObj() = default;
    // body: what a script host compiled the function from (see compiledFrom).
    explicit FunctionObj(const void* body) noexcept : compiledFrom(body) {}
    ValueKind valueKind() const override { return ValueKind::Function; }
    virtual Dynamic call(Args args) = 0;
    virtual int arity() const { return -1; }
    // Two function values are equal when they are the same function on the same receiver.
    virtual bool sameAs(const FunctionObj& other) const { return this == &other; }

    // The compiled body a script host made this function of, or null: a call site that knows
    // the body it expects recognises its function with one load, where a cast takes several.
    const void* const compiledFrom = nullptr;
};

class NativeFunction final : public FunctionObj {
public:
    using Body = std::function<Dynamic(Args)>;
    NativeFunction(Body body, int arity = -1) : body_(std::move(body)), arity_(arity) {}
    Dynamic call(Args args) override { return body_(args); }
    int arity() const override { return arity_; }

private:
    Body body_;
    int arity_;
};

inline Ref<FunctionObj> makeFunction(NativeFunction::Body body, int arity = -1) {
    return make<NativeFunction>(std::move(body), arity);
}

// A native function whose body is kept in the function object itself: making one takes a
// block of the object pool only, where a NativeFunction's body with captures takes one of
// the heap too (pop-ups make several callbacks at every hit).
template <class Body>
class InlineFunction final : public FunctionObj {
public:
    InlineFunction(Body body, int arity) : body_(std::move(body)), arity_(arity) {}
    Dynamic call(Args args) override { return body_(args); }
    int arity() const override { return arity_; }

private:
    Body body_;
    int arity_;
};

// A callback without arguments or result, as a function value, in one block.
template <std::invocable Body>
Dynamic makeInlineAction(Body body) {
    auto run = [body = std::move(body)](Args) mutable {
        body();
        return Dynamic();
    };
    return Dynamic(Ref<FunctionObj>(make<InlineFunction<decltype(run)>>(std::move(run), -1)));
}

// A callback without arguments or result, as a function value.
inline Dynamic makeAction(std::function<void()> body) {
    return Dynamic(makeFunction([body = std::move(body)](Args) {
        body();
        return Dynamic();
    }, 0));
}

}  // namespace runtime
