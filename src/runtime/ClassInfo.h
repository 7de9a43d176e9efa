#pragma once
// A registered class: what scripts, property paths and tweens see of a C++ class.
//
// Members are kept in declaration order and split into plain slots (`Var`), get/set
// properties (`Property`) and methods, each instance or static. Lookup by name walks the
// parent chain once per (class, name) and is then a probe into a flat table of interned ids.
#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Symbol.h"

namespace runtime {

struct Member {
    enum class Kind : uint8_t { Var, Property, Method };
    using Get = Dynamic (*)(Object* self);  // self is null for statics
    using Set = void (*)(Object* self, const Dynamic& value);
    using Call = Dynamic (*)(Object* self, Args args);
    // A plain slot of one of the types a script reads without conversion, which a caller may
    // then read and write in place (at `address(self)`) instead of through get and set.
    enum class Plain : uint8_t { None, Double, Int, Bool };
    using Address = void* (*)(Object* self);

    Kind kind = Kind::Var;
    bool isStatic = false;
    Symbol name;
    Get get = nullptr;  // null: write-only
    Set set = nullptr;  // null: read-only
    Call call = nullptr;
    Plain plain = Plain::None;
    Address address = nullptr;  // set with `plain`
    int minArgs = 0;
    int maxArgs = 0;  // -1: variadic
    std::vector<Dynamic> defaults;  // for the parameters from minArgs on

    bool isMethod() const { return kind == Kind::Method; }
    // Calls a method, filling missing optional arguments from the defaults.
    Dynamic invoke(Object* self, Args args) const;
};

class ClassInfo {
public:
    using Construct = Ref<Object> (*)(Args args);
    using CreateEmpty = Ref<Object> (*)();

    ClassInfo(std::string name, const ClassInfo* parent) : name(std::move(name)), parent(parent) {}
    ClassInfo(const ClassInfo&) = delete;

    std::string name;  // dotted, e.g. "flixel.FlxSprite"
    const ClassInfo* parent;
    std::vector<const ClassInfo*> interfaces;
    bool isInterface = false;
    Construct construct = nullptr;  // null: scripts cannot create it
    int ctorMinArgs = 0;
    int ctorMaxArgs = 0;
    std::vector<Dynamic> ctorDefaults;
    CreateEmpty createEmpty = nullptr;
    std::vector<Member> members;  // own members, declaration order

    // The short name after the last dot.
    std::string shortName() const;
    // An instance member of this class or its ancestors, or null.
    const Member* findInstance(Symbol name) const;
    // A static member of this class itself (statics are not inherited), or null.
    const Member* findStatic(Symbol name) const;
    // This class, a subclass of `other`, or an implementer of it.
    bool isA(const ClassInfo* other) const;
    // Creates an instance with the constructor, filling defaults; throws when not constructible.
    Ref<Object> create(Args args) const;
    // Instance member names, own first then inherited ones, as Type.getInstanceFields lists them.
    std::vector<std::string> instanceFieldNames() const;
    std::vector<std::string> staticFieldNames() const;

private:
    struct Slot {
        uint32_t id;
        const Member* member;
        Member::Get get;  // a var's or property's accessors, copied here for the fast path
        Member::Set set;
    };

public:
    // The reader / writer of an instance var or property (null for a method, a missing name
    // or a read-only / write-only side): Access.h's fast path, one probe with no Member load.
    Member::Get findGetter(Symbol name) const;
    Member::Set findSetter(Symbol name) const;

private:
    void buildTable(bool statics, std::vector<Slot>& table) const;
    static const Slot* probeSlot(const std::vector<Slot>& table, Symbol name);
    static const Member* probe(const std::vector<Slot>& table, Symbol name);
    mutable std::vector<Slot> instanceTable_;
    mutable std::vector<Slot> staticTable_;
};

// The registration of a C++ class; each registered class defines it with LUMEN_CLASS.
template <class T>
const ClassInfo& classOf();

// Inline: a script's field access is this probe, so it is kept where callers can fold it in.
inline const ClassInfo::Slot* ClassInfo::probeSlot(const std::vector<Slot>& table, Symbol name) {
    size_t mask = table.size() - 1;
    for (size_t i = name.id() & mask;; i = (i + 1) & mask) {
        const Slot& s = table[i];
        if (s.id == name.id() && s.member) return &s;
        if (!s.member) return nullptr;
    }
}

inline const Member* ClassInfo::probe(const std::vector<Slot>& table, Symbol name) {
    const Slot* s = probeSlot(table, name);
    return s ? s->member : nullptr;
}

inline Member::Get ClassInfo::findGetter(Symbol n) const {
    if (instanceTable_.empty()) buildTable(false, instanceTable_);
    const Slot* s = probeSlot(instanceTable_, n);
    return s ? s->get : nullptr;
}

inline Member::Set ClassInfo::findSetter(Symbol n) const {
    if (instanceTable_.empty()) buildTable(false, instanceTable_);
    const Slot* s = probeSlot(instanceTable_, n);
    return s ? s->set : nullptr;
}

inline const Member* ClassInfo::findInstance(Symbol n) const {
    if (instanceTable_.empty()) buildTable(false, instanceTable_);
    return probe(instanceTable_, n);
}

inline const Member* ClassInfo::findStatic(Symbol n) const {
    if (staticTable_.empty()) buildTable(true, staticTable_);
    return probe(staticTable_, n);
}

}  // namespace runtime
