#pragma once
// Values that lived on after losing a reference: a ring they are in may be all that keeps
// them. The interpreter lists them as it drops values, and its ring collector looks into
// them now and then. The list holds no reference: a value freed first leaves it.
//
// Main thread only, like the reference counts themselves.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Object.h"

namespace runtime {

class RingSuspects {
public:
    static void add(Object* o) {
        if (!o->suspected_) list(o);
    }
    static bool listed(const Object* o) { return o->suspected_; }
    static size_t count() { return count_; }
    // A mark that the suspects listed from now on come after.
    static uint32_t mark() { return ++generation_; }
    // Hands over the suspects listed since a mark (all of them by default), taking them off.
    static std::vector<Object*> take(uint32_t since = 0);

private:
    friend class Object;
    static void list(Object* o);
    static void forget(Object* o) noexcept;
    static inline size_t count_ = 0;  // the list's length, read at every call's end
    static inline uint32_t generation_ = 0;
    static inline uint32_t newest_ = 0;  // the generation of the last one listed
};

}  // namespace runtime
