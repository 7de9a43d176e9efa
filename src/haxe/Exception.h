#pragma once
// The standard exception object: a message, the script position it was raised at (its call
// stack) and the exception it came from, if any. The script host reports every failure as one.
#include <string>

#include "runtime/ClassBuilder.h"

namespace haxe {

class Exception : public runtime::Object {
    LUMEN_OBJECT(Exception)
    explicit Exception(std::string message = "", runtime::Dynamic previous = runtime::Dynamic(), std::string stack = "");

    // From a caught C++ exception: its text, and for a script error its position.
    static runtime::Ref<Exception> fromCaught(const std::exception& e);

    std::string message;
    runtime::Dynamic previous;
    std::string stack;

    std::string get_message() const { return message; }
    // The message and the recorded stack, one line each.
    std::string details() const;
    std::string toString() const { return message; }
};

}  // namespace haxe
