#pragma once
// Errors thrown by the runtime and by native code that scripts call. Scripts can throw and
// catch any value, so the exception carries a Dynamic; native errors carry a String with
// the exact texts scripts see ("Null Object Reference", "Invalid field:x", ...).
#include <exception>
#include <string>

#include "runtime/Dynamic.h"

namespace runtime {

class ScriptException : public std::exception {
public:
    explicit ScriptException(Dynamic value);
    const char* what() const noexcept override { return text_.c_str(); }
    const Dynamic& value() const noexcept { return value_; }

private:
    Dynamic value_;
    std::string text_;
};

[[noreturn]] void throwError(std::string message);

}  // namespace runtime
