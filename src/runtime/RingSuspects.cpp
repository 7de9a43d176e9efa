#include "runtime/RingSuspects.h"

#include <unordered_map>

namespace runtime {
namespace {

// Each suspect with the generation it was listed in. Never destroyed: objects in statics
// may leave the list after other statics are gone.
std::unordered_map<Object*, uint32_t>& gSuspects = *new std::unordered_map<Object*, uint32_t>;

}  // namespace

std::vector<Object*> RingSuspects::take(uint32_t since) {
    std::vector<Object*> out;
    if (newest_ < since) return out;  // none listed since the mark
    for (auto it = gSuspects.begin(); it != gSuspects.end();) {
        if (it->second < since) {
            ++it;
            continue;
        }
        it->first->suspected_ = false;
        out.push_back(it->first);
        it = gSuspects.erase(it);
    }
    count_ = gSuspects.size();
    return out;
}

void RingSuspects::list(Object* o) {
    gSuspects.emplace(o, generation_);
    newest_ = generation_;
    count_ = gSuspects.size();
    o->suspected_ = true;
}

void RingSuspects::forget(Object* o) noexcept {
    gSuspects.erase(o);
    count_ = gSuspects.size();
    o->suspected_ = false;
}

}  // namespace runtime
