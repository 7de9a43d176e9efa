/*
 * Adds a chunk when a call does not fit in the current one, and drops all but the first when the
 * outermost call ends.
 */
#include "hscriptBase/SlotStack.h"

#include <algorithm>

namespace hscriptBase {

SlotStack::SlotStack() {
    chunks_.push_back(std::make_unique<Slot[]>(kFirstChunk));
    sizes_.push_back(kFirstChunk);
    first_ = chunks_[0].get();
    top_ = Top{first_, first_ + kFirstChunk, 0};
}

void SlotStack::nextChunk(size_t n) {
    const size_t next = top_.chunk + 1;
    if (next < chunks_.size() && sizes_[next] < n) {  // nothing points above the top
        chunks_.resize(next);
        sizes_.resize(next);
    }
    if (next == chunks_.size()) {
        // After the first 1024 slots, a call for 100 makes a chunk of 2048, one for 3000 a chunk
        // of 3000.
        const size_t size = std::max(n, 2 * sizes_.back());
        chunks_.push_back(std::make_unique<Slot[]>(size));
        sizes_.push_back(size);
    }
    top_ = Top{chunks_[next].get(), chunks_[next].get() + sizes_[next], next};
}

void SlotStack::emptied() {
    if (chunks_.size() > 1) {
        chunks_.resize(1);
        sizes_.resize(1);
    }
    RingBreaker::collectWhenMany();
}

}  // namespace hscriptBase
