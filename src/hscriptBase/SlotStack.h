#pragma once
// The slots of the script calls in progress on one interpreter. A call takes its frame from
// the top, already empty, and hands it back emptied when it ends, so a call neither allocates
// nor builds its slots. Frames point into the stack, so its slots never move: they live in
// chunks, each new one at least twice the last. Once the outermost call is over only the
// first chunk is kept, so a deep recursion holds its memory no longer than it runs.
//
// How deep the calls go is bounded by Interp::kMaxCallDepth and the stack rule, how many slots
// each takes by its function's text, so the stack is bounded as the calls themselves are.
#include <cstddef>
#include <memory>
#include <vector>

#include "hscriptBase/Eval.h"
#include "hscriptBase/RingBreaker.h"

namespace hscriptBase {

class SlotStack {
    struct Top {
        Slot* next;  // the first free slot
        Slot* end;   // the end of its chunk
        size_t chunk;
    };

public:
    // The n slots of one call for as long as it lives; given back emptied (what they held is
    // noted for the ring breaker, as any dropped local is), however the call ends.
    class Lease {
    public:
        [[gnu::always_inline]] Lease(SlotStack& stack, size_t n) : stack_(stack), saved_(stack.top_), n_(n) {
            if (n > static_cast<size_t>(stack.top_.end - stack.top_.next)) [[unlikely]]
                stack.nextChunk(n);
            slots_ = stack.top_.next;
            stack.top_.next += n;
        }
        [[gnu::always_inline]] ~Lease() {
            for (size_t i = 0; i < n_; ++i) {
                Slot& s = slots_[i];
                RingBreaker::noteDropped(s);
                if (s.box) s.box = nullptr;
                if (s.s.r.counted()) s.s.r.reset();
                s.s.t = nullptr;
                s.s.flags = 0;
            }
            stack_.top_ = saved_;
            if (saved_.chunk != 0 || saved_.next != stack_.first_) [[likely]]
                RingBreaker::collectWhenMany();
            else
                stack_.emptied();
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Slot* data() const { return slots_; }

    private:
        SlotStack& stack_;
        const Top saved_;
        Slot* slots_;
        size_t n_;
    };

    SlotStack();

private:
    // Moves the top to a chunk with room for n slots, making it if need be.
    [[gnu::noinline]] void nextChunk(size_t n);
    // The outermost call ended: the chunks past the first go, and the rings among what the
    // calls dropped are broken when there are many.
    [[gnu::noinline]] void emptied();

    static constexpr size_t kFirstChunk = 1024;
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<size_t> sizes_;
    Slot* first_;
    Top top_;
};

}  // namespace hscriptBase
