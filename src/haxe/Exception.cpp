/*
 * Wraps failures as exception objects that scripts can inspect, and joins message and stack into
 * one text.
 */
#include "haxe/Exception.h"

#include "hscriptBase/Error.h"
#include "runtime/ScriptException.h"

namespace haxe {

Exception::Exception(std::string message, runtime::Dynamic previous, std::string stack)
    : message(std::move(message)), previous(std::move(previous)), stack(std::move(stack)) {}

runtime::Ref<Exception> Exception::fromCaught(const std::exception& e) {
    std::string stack;
    if (const auto* thrown = dynamic_cast<const runtime::ScriptException*>(&e))
        if (const hscriptBase::Error* error = hscriptBase::errorOf(thrown->value()))
            stack = "Called from " + error->origin + " line " + std::to_string(error->line);
    return runtime::make<Exception>(e.what(), runtime::Dynamic(), std::move(stack));
}

std::string Exception::details() const { return stack.empty() ? message : message + "\n" + stack; }

}  // namespace haxe

LUMEN_CLASS(haxe::Exception, "haxe.Exception", void) {
    using haxe::Exception;
    // Scripts pass no stack, so it starts empty on exceptions they construct.
    b.constructor<std::string, runtime::Dynamic>({runtime::Dynamic()});
    b.property<&Exception::get_message>("message");
    b.var<&Exception::previous>("previous");
    b.var<&Exception::stack>("stack");
    b.method<&Exception::details>("details");
    b.method<&Exception::toString>("toString");
}
