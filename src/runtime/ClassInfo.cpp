#include "runtime/ClassInfo.h"

#include <algorithm>

#include "runtime/ScriptException.h"

namespace runtime {
namespace {
// Pads or trims `args` to what a member with these bounds takes; returns the span to pass.
Args fitArgs(Args args, int minArgs, int maxArgs, const std::vector<Dynamic>& defaults, std::vector<Dynamic>& storage) {
    if (maxArgs < 0) return args;
    size_t max = static_cast<size_t>(maxArgs);
    if (args.size() >= max) return args.first(max);
    storage.assign(args.begin(), args.end());
    while (storage.size() < max) {
        size_t d = storage.size() - static_cast<size_t>(std::max(minArgs, 0));
        storage.push_back(storage.size() >= static_cast<size_t>(minArgs) && d < defaults.size() ? defaults[d] : Dynamic());
    }
    return storage;
}
}  // namespace

Dynamic Member::invoke(Object* self, Args args) const {
    if (static_cast<int>(args.size()) == maxArgs || maxArgs < 0) return call(self, args);
    std::vector<Dynamic> storage;
    return call(self, fitArgs(args, minArgs, maxArgs, defaults, storage));
}

std::string ClassInfo::shortName() const {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// Open addressing over interned ids, at least twice as many slots as members. When a table
// up to four times that size puts every member in its home slot, that size is taken, so a
// lookup is one load and one compare; past four times, the cache misses of a sparse table
// would cost more than the odd collision.
void ClassInfo::buildTable(bool statics, std::vector<Slot>& table) const {
    std::vector<const Member*> all;
    for (const ClassInfo* c = this; c; c = statics ? nullptr : c->parent)
        for (const Member& m : c->members)
            if (m.isStatic == statics &&
                std::none_of(all.begin(), all.end(), [&](const Member* x) { return x->name == m.name; }))
                all.push_back(&m);
    size_t size = 4;
    while (size < all.size() * 2 + 2) size *= 2;
    const size_t maxSize = size * 4;
    auto collisionFree = [&](size_t n) {
        std::vector<bool> used(n);
        for (const Member* m : all) {
            size_t i = m->name.id() & (n - 1);
            if (used[i]) return false;
            used[i] = true;
        }
        return true;
    };
    for (size_t n = size; n <= maxSize; n *= 2) {
        if (collisionFree(n)) {
            size = n;
            break;
        }
    }
    table.assign(size, Slot{0, nullptr, nullptr, nullptr});
    for (const Member* m : all) {
        size_t i = m->name.id() & (size - 1);
        while (table[i].member) i = (i + 1) & (size - 1);
        table[i] = m->isMethod() ? Slot{m->name.id(), m, nullptr, nullptr} : Slot{m->name.id(), m, m->get, m->set};
    }
}

bool ClassInfo::isA(const ClassInfo* other) const {
    if (!other) return false;
    for (const ClassInfo* c = this; c; c = c->parent) {
        if (c == other) return true;
        for (const ClassInfo* i : c->interfaces)
            if (i->isA(other)) return true;
    }
    return false;
}

Ref<Object> ClassInfo::create(Args args) const {
    if (!construct) throwError("Class " + name + " cannot be constructed");
    if (static_cast<int>(args.size()) < ctorMinArgs) throwError("Invalid number of arguments for new " + name);
    std::vector<Dynamic> storage;
    return construct(fitArgs(args, ctorMinArgs, ctorMaxArgs, ctorDefaults, storage));
}

std::vector<std::string> ClassInfo::instanceFieldNames() const {
    std::vector<std::string> out;
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const Member& m : c->members)
            if (!m.isStatic && std::find(out.begin(), out.end(), m.name.str()) == out.end()) out.push_back(m.name.str());
    return out;
}

std::vector<std::string> ClassInfo::staticFieldNames() const {
    std::vector<std::string> out;
    for (const Member& m : members)
        if (m.isStatic) out.push_back(m.name.str());
    return out;
}

}  // namespace runtime
