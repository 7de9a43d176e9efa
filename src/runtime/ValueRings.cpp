#include "runtime/ValueRings.h"

#include <unordered_set>

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/MapObj.h"

namespace runtime {
namespace {

template <class F>
void eachField(const ClassInfo* cls, F&& f) {
    for (; cls; cls = cls->parent)
        for (const Member& m : cls->members)
            if (!m.isStatic && !m.isMethod()) f(m);
}

}  // namespace

std::vector<Dynamic> containersReachable(const Dynamic& root) {
    std::vector<Dynamic> found;
    std::unordered_set<const Object*> seen;
    std::vector<Dynamic> todo{root};
    while (!todo.empty()) {
        Dynamic v = std::move(todo.back());
        todo.pop_back();
        if (!v.counted() || v.isString() || v.isFunction() || !seen.insert(v.objectPtr()).second) continue;
        if (const ArrayObj* a = v.arrayPtr()) {
            todo.insert(todo.end(), a->items.begin(), a->items.end());
        } else if (const AnonObj* o = v.anonPtr()) {
            for (const auto& f : o->fields()) todo.push_back(f.value);
        } else if (const MapObj* m = v.mapPtr()) {
            for (const Dynamic& k : m->keys()) {
                todo.push_back(k);
                todo.push_back(m->get(k));
            }
        } else if (const EnumValueObj* e = v.enumValuePtr()) {
            todo.insert(todo.end(), e->args.begin(), e->args.end());
        } else if (const ClassInfo* cls = v.isObject() ? classOfValue(v) : nullptr) {
            eachField(cls, [&](const Member& m) {
                if (m.get) todo.push_back(m.get(v.objectPtr()));
            });
        }
        found.push_back(std::move(v));
    }
    return found;
}

void emptyContainer(const Dynamic& v) {
    if (ArrayObj* a = v.arrayPtr()) {
        a->items.clear();
    } else if (AnonObj* o = v.anonPtr()) {
        o->clear();
    } else if (MapObj* m = v.mapPtr()) {
        m->clear();
    } else if (v.isObject()) {
        if (const ClassInfo* cls = classOfValue(v))
            eachField(cls, [&](const Member& m) {
                if (m.set) m.set(v.objectPtr(), Dynamic());
            });
    }
}

void emptyReachable(const Dynamic& root) {
    for (const Dynamic& c : containersReachable(root)) emptyContainer(c);
}

}  // namespace runtime
