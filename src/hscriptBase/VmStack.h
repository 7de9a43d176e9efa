#pragma once
// The registers and frames of the script calls in progress on one interpreter (see
// VirtualMachine). Registers past the top frame are kept empty, so a new frame starts clean.
// Both grow in the running script's memory account, and growth past its limit is refused.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/CountedAllocator.h"
#include "runtime/Dynamic.h"

namespace hscriptBase {

struct Proto;
class VmFunction;

// The registers and frames of the calls in progress on one interpreter.
class VmStack {
public:
    struct Frame {
        const Proto* proto;
        VmFunction* fn;       // null for the program
        const uint32_t* pc;
        size_t base;          // its register 0 in `regs`; a script call's value goes to base - 1
    };
    // A try in progress: where its handler begins and which register takes the caught value.
    struct Handler {
        size_t frame;  // index in `frames`
        const uint32_t* target;
        uint32_t reg;
        bool savedInTry;
    };
    std::vector<runtime::Dynamic, runtime::CountedAllocator<runtime::Dynamic>> regs;
    std::vector<Handler> handlers;
    // A local a `continue` left in the log (Proto::Kept), with its record's value then; the
    // interpreter keeps them (Interp::declared).
    struct KeptLocal {
        size_t frame;  // index in `frames`
        const Proto* proto;
        uint32_t span;
        uint32_t name;
        runtime::Dynamic value;
    };
    // The frames: pushed and popped on every script call, so kept inline, growing by doubling.
    class Frames {
    public:
        size_t size() const { return count_; }
        Frame& back() { return data_[count_ - 1]; }
        Frame& operator[](size_t i) { return data_[i]; }
        [[gnu::always_inline]] void push_back(const Frame& f) {
            if (count_ == cap_) [[unlikely]]
                grow();
            data_[count_++] = f;
        }
        void pop_back() { --count_; }
        void resize(size_t n) { count_ = n; }

    private:
        void grow() {
            const size_t cap = cap_ ? cap_ * 2 : 64;
            runtime::CountedAllocator<Frame> alloc;
            Frame* bigger = alloc.allocate(cap);
            for (size_t i = 0; i < count_; ++i) bigger[i] = data_[i];
            release();
            data_ = bigger;
            cap_ = cap;
        }
        void release() {
            if (data_) runtime::CountedAllocator<Frame>().deallocate(data_, cap_);
        }
        Frame* data_ = nullptr;
        size_t count_ = 0;
        size_t cap_ = 0;

    public:
        Frames() = default;
        Frames(const Frames&) = delete;
        Frames& operator=(const Frames&) = delete;
        ~Frames() { release(); }
    };
    Frames frames;
    size_t top = 0;  // the first register no frame uses
};

}  // namespace hscriptBase
