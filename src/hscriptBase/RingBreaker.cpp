#include "hscriptBase/RingBreaker.h"

#include "hscriptBase/VirtualMachine.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

#include "hscriptBase/Interp.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/BoundMethod.h"
#include "runtime/MapObj.h"

namespace hscriptBase {

using runtime::Dynamic;
using runtime::Object;
using runtime::RingSuspects;

namespace {

constexpr size_t kFewestSuspects = 4096;  // looked into at once
bool collecting = false;

// The kinds a script makes and holds others in. Told by the value kind first, then by the
// exact type where a kind has several (every one of these classes is final): this runs for
// every local a script drops, and a failing dynamic_cast compares type names.
template <class T>
bool isA(const Object* o) {
    return typeid(*o) == typeid(T);
}
// The same, told by the address of the exact type alone: one load and no call, where a match
// of the name may not be needed (were that address not unique, the test after it answers).
template <class T>
bool isExactly(const Object* o) {
    return &typeid(*o) == &typeid(T);
}
// A closure's record, told apart from a game object without asking for its class.
bool isCell(const Object* o) { return isExactly<Cell>(o) || (!o->classInfo() && isA<Cell>(o)); }
bool isScriptValue(const Object* o) {
    switch (o->valueKind()) {
        case runtime::ValueKind::Array:
        case runtime::ValueKind::Map:
        case runtime::ValueKind::Anon: return true;
        case runtime::ValueKind::Function: return isA<VmFunction>(o) || isA<runtime::BoundMethod>(o);
        case runtime::ValueKind::Object: return isCell(o);
        default: return false;
    }
}

Object* counted(const Dynamic& v) { return v.counted() && !v.isString() ? v.objectPtr() : nullptr; }

// Calls f on every counted value a script value holds.
template <class F>
void eachHeld(Object* o, F&& f) {
    switch (o->valueKind()) {
        case runtime::ValueKind::Array:
            for (const Dynamic& v : static_cast<runtime::ArrayObj*>(o)->items)
                if (Object* c = counted(v)) f(c);
            return;
        case runtime::ValueKind::Map:
            static_cast<runtime::MapObj*>(o)->forEachEntry([&](const Dynamic& k, const Dynamic& v) {
                if (Object* c = counted(k)) f(c);
                if (Object* c = counted(v)) f(c);
            });
            return;
        case runtime::ValueKind::Anon:
            for (const auto& field : static_cast<runtime::AnonObj*>(o)->fields())
                if (Object* c = counted(field.value)) f(c);
            return;
        case runtime::ValueKind::Object:
            if (isCell(o))
                if (Object* c = counted(static_cast<Cell*>(o)->s.r)) f(c);
            return;
        case runtime::ValueKind::Function: break;
        default: return;
    }
    if (isA<VmFunction>(o)) {
        for (const runtime::Ref<Cell>& up : static_cast<VmFunction*>(o)->upvals) f(static_cast<Object*>(up.get()));
    } else if (isA<runtime::BoundMethod>(o)) {
        auto* bound = static_cast<runtime::BoundMethod*>(o);
        if (Object* c = counted(bound->self())) f(c);
    }
}

// A bound method is left whole: its receiver, if in the ring, is emptied.
void empty(Object* o) {
    if (auto* a = dynamic_cast<runtime::ArrayObj*>(o)) {
        a->items.clear();
    } else if (auto* m = dynamic_cast<runtime::MapObj*>(o)) {
        m->clear();
    } else if (auto* anon = dynamic_cast<runtime::AnonObj*>(o)) {
        anon->clear();
    } else if (auto* vf = dynamic_cast<VmFunction*>(o)) {
        vf->upvals.clear();
    } else if (auto* cell = dynamic_cast<Cell*>(o)) {
        cell->s.r = Dynamic();
    }
}

}  // namespace

long RingBreaker::gather(Object* o) {
    if (!o || !isScriptValue(o)) return -1;
    if (auto it = index_.find(o); it != index_.end()) return static_cast<long>(it->second);
    const size_t at = found_.size();
    index_.emplace(o, at);
    found_.emplace_back(o);
    return static_cast<long>(at);
}

void RingBreaker::add(const Dynamic& root) {
    const size_t from = found_.size();
    if (gather(counted(root)) < 0) return;
    // Breadth first over found_ itself: everything gathered from here on is looked into.
    for (size_t i = from; i < found_.size(); ++i) eachHeld(found_[i].get(), [this](Object* c) { gather(c); });
}

void RingBreaker::addHeldBy(const Interp& interp) {
    add(Dynamic(interp.variables));
    add(Dynamic(interp.dynamicFuncs));
    for (const Dynamic& r : interp.keptTop.regs) add(r);
    for (const VmStack::KeptLocal& k : interp.declared) add(k.value);
}

void RingBreaker::addSuspects(uint32_t since) {
    for (Object* o : RingSuspects::take(since)) {
        add(Dynamic(o));
        suspects_.push_back(index_.at(o));
    }
}

void RingBreaker::noteDroppedValues(const Dynamic& value) {
    // The usual drop of a closure: held only here, with records of its own that hold no
    // counted value, it frees them all and leaves nothing alive.
    if (Object* o = counted(value); o && o->refCount() == 1 && isExactly<VmFunction>(o)) {
        const auto& upvals = static_cast<VmFunction*>(o)->upvals;
        if (std::all_of(upvals.begin(), upvals.end(), [](const runtime::Ref<Cell>& up) { return up->refCount() == 1 && !counted(up->s.r); }))
            return;
    }
    // A value held once is freed by the drop, and what it holds loses a reference in turn.
    // Most drops free a few values (a closure and its records): those wait in place, more in
    // a vector.
    Object* few[16];
    size_t fewCount = 0;
    std::vector<Object*> more;
    const auto look = [&](Object* o) {
        if (!o) return;
        if (o->refCount() > 1) {
            if (!RingSuspects::listed(o) && isScriptValue(o)) RingSuspects::add(o);
        } else if (isScriptValue(o)) {
            if (fewCount < std::size(few))
                few[fewCount++] = o;
            else
                more.push_back(o);
        }
    };
    look(counted(value));
    for (;;) {
        Object* o;
        if (!more.empty()) {
            o = more.back();
            more.pop_back();
        } else if (fewCount) {
            o = few[--fewCount];
        } else {
            break;
        }
        eachHeld(o, look);
    }
}

void RingBreaker::collectSuspects(uint32_t since) {
    // Emptying a ring can free game objects; whatever that drops waits for the next time.
    if (collecting || RingSuspects::count() == 0) return;
    struct Collecting {
        Collecting() { collecting = true; }
        ~Collecting() { collecting = false; }
    } scope;
    RingBreaker rings;
    rings.addSuspects(since);
    const size_t alive = rings.breakRings();
    // Looking into all again costs about what is left alive: so many new suspects make it
    // worth it.
    if (since == 0) manySuspects_ = RingSuspects::count() + std::max(kFewestSuspects, alive);
}

size_t RingBreaker::breakRings() {
    // Pass one: the references each value gets from the others (copies made while counting
    // are gone before any count is read).
    std::vector<uint32_t> inner(found_.size(), 0);
    for (const auto& o : found_)
        eachHeld(o.get(), [&](Object* c) {
            if (auto it = index_.find(c); it != index_.end()) ++inner[it->second];
        });
    // Pass two: a value with references beyond found_'s own and the others' is held from
    // outside, and so is all it reaches.
    std::vector<uint8_t> kept(found_.size(), 0);
    std::vector<size_t> todo;
    for (size_t i = 0; i < found_.size(); ++i)
        if (found_[i]->refCount() > 1 + inner[i]) todo.push_back(i);
    while (!todo.empty()) {
        const size_t i = todo.back();
        todo.pop_back();
        if (kept[i]) continue;
        kept[i] = 1;
        eachHeld(found_[i].get(), [&](Object* c) {
            if (auto it = index_.find(c); it != index_.end() && !kept[it->second]) todo.push_back(it->second);
        });
    }
    size_t alive = 0;
    for (size_t i = 0; i < found_.size(); ++i)
        if (kept[i])
            ++alive;
        else
            empty(found_[i].get());
    // A suspect held from outside now may be let go of later where no drop is noted (the
    // value of a call the game throws away): it stays listed.
    for (size_t i : suspects_)
        if (kept[i]) RingSuspects::add(found_[i].get());
    suspects_.clear();
    index_.clear();
    found_.clear();
    return alive;
}

}  // namespace hscriptBase
