/*
 * Turns a class name into a registry lookup and works on what it finds, answering null or false
 * when the lookup fails. Instances are made through the class's registered constructor. Statics
 * first pass staticMember, then go through the runtime's by-name field access on the class itself.
 */
#include "backend/ByClassName.h"

#include <string>

#include "backend/MusicBeatState.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace backend::byname {

namespace {

// Fills cls even when the static is missing; callers use it only after a non-null result.
const runtime::Member* staticMember(std::string_view className, std::string_view name, const runtime::ClassInfo*& cls) {
    cls = runtime::Registry::findClass(std::string(className));
    const std::optional<runtime::Symbol> symbol = runtime::Symbol::interned(name);  // a name never interned is no member
    return cls && symbol ? cls->findStatic(*symbol) : nullptr;
}

}  // namespace

runtime::Ref<runtime::Object> create(std::string_view className, runtime::Args args) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(std::string(className));
    if (!c || !c->construct) return nullptr;
    return c->create(args);
}

runtime::Ref<flixel::FlxState> screen(std::string_view className, runtime::Args args) {
    // The type is checked after construction: a class that is no FlxState has run its constructor
    // before null comes back.
    return create<flixel::FlxState>(className, args);
}

bool isRegistered(std::string_view className) { return runtime::Registry::findClass(std::string(className)) != nullptr; }

bool switchTo(std::string_view className, runtime::Args args) {
    runtime::Ref<flixel::FlxState> next = screen(className, args);
    if (next) MusicBeatState::switchState(next);
    return next != nullptr;
}

bool getStatic(std::string_view className, std::string_view name, runtime::Dynamic& out) {
    const runtime::ClassInfo* c = nullptr;
    if (!staticMember(className, name, c)) return false;
    return runtime::tryGetField(runtime::Dynamic(c), name, out);
}

runtime::Dynamic staticOf(std::string_view className, std::string_view name) {
    runtime::Dynamic out;
    // The result can be ignored, since out stays null when the lookup fails.
    getStatic(className, name, out);
    return out;
}

bool setStatic(std::string_view className, std::string_view name, const runtime::Dynamic& value) {
    const runtime::ClassInfo* c = nullptr;
    if (!staticMember(className, name, c)) return false;
    runtime::setField(runtime::Dynamic(c), name, value);
    return true;
}

runtime::Dynamic callStatic(std::string_view className, std::string_view name, runtime::Args args) {
    const runtime::ClassInfo* c = nullptr;
    // A null answer does not tell a missing static from a function that returned null.
    if (!staticMember(className, name, c)) return {};
    return runtime::callField(runtime::Dynamic(c), name, args);
}

}  // namespace backend::byname
