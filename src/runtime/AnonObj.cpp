/*
 * Frees, sets and removes the fields of an anonymous object, keeping their order.
 */
#include "runtime/AnonObj.h"

namespace runtime {

AnonObj::~AnonObj() {
    for (Field& f : fields_) f.value.reset();
    // Balances the constructor's countOwnBytes.
    giveBackOwnBytes(sizeof(AnonObj));
}

void AnonObj::set(Symbol name, Dynamic v) {
    // A known name keeps its position; only a new one goes to the end.
    if (Dynamic* slot = find(name))
        *slot = std::move(v);
    else
        fields_.push_back({name, std::move(v)});
}

bool AnonObj::remove(Symbol name) {
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        if (it->name == name) {
            fields_.erase(it);
            return true;
        }
    }
    return false;
}

void AnonObj::clear() {
    Fields gone;
    gone.swap(fields_);
}

}  // namespace runtime
