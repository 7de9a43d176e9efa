#pragma once
// A game object of a class the registry does not know by its name, whose one plain field holds
// whatever a script puts there: a save keeps it as a record of that field.
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"

namespace support {

class HoldsAnything : public runtime::Object {
public:
    runtime::Dynamic held;

    const runtime::ClassInfo* classInfo() const override { return &info(); }

private:
    static const runtime::ClassInfo& info() {
        static const runtime::ClassInfo* c = [] {
            auto* made = new runtime::ClassInfo("support.HoldsAnything", nullptr);
            runtime::Member field;
            field.name = runtime::Symbol("held");
            field.kind = runtime::Member::Kind::Var;
            field.get = +[](runtime::Object* o) { return static_cast<HoldsAnything*>(o)->held; };
            field.set = +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<HoldsAnything*>(o)->held = v; };
            made->members.push_back(field);
            return made;
        }();
        return *c;
    }
};

}  // namespace support
