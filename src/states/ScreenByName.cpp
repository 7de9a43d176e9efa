/*
 * Looks classes up by name in the runtime registry, to construct a screen or to write a static
 * field.
 */
#include "states/ScreenByName.h"

#include <string>

#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace states {

runtime::Ref<flixel::FlxState> screenByName(std::string_view className, runtime::Args args) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(std::string(className));
    if (!c || !c->construct) return nullptr;
    // The cast gives null for a class that is not a state, so callers must check the result.
    return runtime::Ref<flixel::FlxState>(dynamic_cast<flixel::FlxState*>(c->create(args).get()));
}

void setStaticByName(std::string_view className, std::string_view field, const runtime::Dynamic& value) {
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(std::string(className)))
        runtime::setField(runtime::Dynamic(c), runtime::Symbol(field), value);
}

}  // namespace states
