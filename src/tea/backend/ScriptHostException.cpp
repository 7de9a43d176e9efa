/*
 * Gives scripts static operations over a value that is a haxe::Exception itself, with no wrapper
 * around it. The conversions let a value of another kind through as null, while the operations
 * that read an exception go through exceptionOf, which raises the null-object error instead. A
 * failed conversion therefore shows up at the first read.
 */
#include "tea/backend/ScriptHostException.h"

#include "runtime/ScriptException.h"

namespace tea::backend {

using runtime::Dynamic;

namespace {

// The reference points into the object that the value holds, so use it while that value is alive.
haxe::Exception& exceptionOf(const Dynamic& value) {
    auto* e = value.as<haxe::Exception>();
    if (!e) runtime::throwError("Null Object Reference");
    return *e;
}

// Construction and the two conversions: the value is the exception itself, or null.
Dynamic viewOf(const Dynamic& value) { return value.as<haxe::Exception>() ? value : Dynamic(); }

}  // namespace

Dynamic ScriptHostException::fromCaught(const std::exception& e) { return Dynamic(haxe::Exception::fromCaught(e)); }

Dynamic ScriptHostException::fromMessage(const std::string& message) { return Dynamic(runtime::make<haxe::Exception>(message)); }

std::string ScriptHostException::messageOf(const Dynamic& value) { return exceptionOf(value).message; }

}  // namespace tea::backend

LUMEN_CLASS(tea::backend::ScriptHostException, "tea.backend._ScriptHostException.ScriptHostException_Impl_", void) {
    using runtime::Dynamic;
    using tea::backend::ScriptHostException;
    b.staticMethod<&tea::backend::viewOf>("_new");
    b.staticMethod<&tea::backend::viewOf>("fromException");
    b.staticMethod<&tea::backend::viewOf>("toException");
    // Both names share one function, so a script's toString gives the bare message.
    b.staticMethod<&ScriptHostException::messageOf>("get_message");
    b.staticMethod<&ScriptHostException::messageOf>("toString");
    b.staticMethod("details", +[](runtime::Object*, runtime::Args a) { return Dynamic(tea::backend::exceptionOf(a[0]).details()); }, 1, 1);
}
