#include "runtime/RingSuspects.h"

#include <unordered_set>

namespace runtime {
namespace {

// Never destroyed: objects in statics may leave the list after other statics are gone.
std::unordered_set<Object*>& gSuspects = *new std::unordered_set<Object*>;

}  // namespace

std::vector<Object*> RingSuspects::take() {
    std::vector<Object*> out(gSuspects.begin(), gSuspects.end());
    gSuspects.clear();
    count_ = 0;
    for (Object* o : out) o->suspected_ = false;
    return out;
}

void RingSuspects::list(Object* o) {
    gSuspects.insert(o);
    count_ = gSuspects.size();
    o->suspected_ = true;
}

void RingSuspects::forget(Object* o) noexcept {
    gSuspects.erase(o);
    count_ = gSuspects.size();
    o->suspected_ = false;
}

}  // namespace runtime
