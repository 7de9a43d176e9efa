#pragma once
// The typed view of a script list that scripts can change too (they reach luaArray and
// hscriptArray by name): each position remembers the object last seen there and what it is
// as T, so a hook walk casts a script only when a new one takes its place. The entry holds
// its object, so an address seen again is the same object and never a new one at an old address.
#include <cstddef>
#include <vector>

#include "runtime/ArrayObj.h"

namespace states {

template <class T>
class ScriptCasts {
public:
    // The script at position i of the list as T, or null when it is not one.
    T* at(const runtime::ArrayObj& list, size_t i) {
        const runtime::Dynamic& item = list.items[i];
        if (i >= seen_.size()) seen_.resize(i + 1);
        if (seen_[i].object.get() == item.objectPtr()) return seen_[i].typed;
        T* typed = item.template as<T>();
        // The entry it replaces may hold the last reference to a script; it goes after the update.
        const runtime::Ref<runtime::Object> replaced = std::move(seen_[i].object);
        seen_[i].object = runtime::Ref<runtime::Object>(item.objectPtr());
        seen_[i].typed = typed;
        return typed;
    }
    // Forgets positions past the end of a list that shrank.
    void keep(size_t count) {
        if (seen_.size() > count) seen_.resize(count);
    }

private:
    struct Entry {
        runtime::Ref<runtime::Object> object;
        T* typed = nullptr;
    };
    std::vector<Entry> seen_;
};

}  // namespace states
