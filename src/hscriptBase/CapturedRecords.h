#pragma once
// The shared records a function value captured where it was made (VirtualMachine's Closure):
// most closures capture one or two locals, which are kept in place, so making one allocates
// nothing beyond the function value itself; more go to a vector.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "hscriptBase/LocalRecord.h"

namespace hscriptBase {

class CapturedRecords {
public:
    using Record = runtime::Ref<Cell>;

    void add(Record r) {
        if (count_ < kInPlace && more_.empty()) {
            inPlace_[count_++] = std::move(r);
            return;
        }
        if (more_.empty())
            for (uint32_t k = 0; k < count_; ++k) more_.push_back(std::move(inPlace_[k]));
        more_.push_back(std::move(r));
        ++count_;
    }
    size_t size() const { return count_; }
    const Record& operator[](size_t k) const { return data()[k]; }
    const Record* begin() const { return data(); }
    const Record* end() const { return data() + count_; }
    void clear() {
        for (Record& r : inPlace_) r = Record();
        more_.clear();
        count_ = 0;
    }

private:
    static constexpr uint32_t kInPlace = 2;
    const Record* data() const { return more_.empty() ? inPlace_ : more_.data(); }

    Record inPlace_[kInPlace];
    std::vector<Record> more_;
    uint32_t count_ = 0;
};

}  // namespace hscriptBase
